#pragma once

#include <QObject>

namespace brivane {

/// What the bank block at the foot of the ladder shows.
struct BPBonusBank {
    Q_GADGET
    Q_PROPERTY(bool passActive MEMBER passActive)
    Q_PROPERTY(bool completeAllStage MEMBER completeAllStage)
    Q_PROPERTY(int amountDeposit MEMBER amountDeposit)
    Q_PROPERTY(int maxDeposit MEMBER maxDeposit)
    Q_PROPERTY(int depositPerLevel MEMBER depositPerLevel)
    Q_PROPERTY(int percent MEMBER percent)
    Q_PROPERTY(int totalGain MEMBER totalGain)

public:
    bool passActive = false;
    bool completeAllStage = false;
    int amountDeposit = 0;
    int maxDeposit = 1;
    int depositPerLevel = 0;
    int percent = 0;
    int totalGain = 0;
};

} // namespace brivane
