#pragma once

#include "framework/resources/ResourceType.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

struct Services;

/// A button that shows a tool's lock or its stock.
class ToolSlot : public ViewModel {
    Q_OBJECT
    /// Also the name of its landmark.
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(int unlockLevel READ UnlockLevel CONSTANT)
    Q_PROPERTY(bool locked MEMBER showsLock_ NOTIFY changed)
    Q_PROPERTY(int quantity READ Quantity NOTIFY changed)

protected:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    ToolSlot(Services& services, ResourceType type);

    /// The stock is followed by itself; call this when the player's level may have changed.
    void ReloadBoosterDisplay();
    Q_INVOKABLE virtual void OnClick() = 0;

    ResourceType BoosterType() const { return type_; }
    QString Name() const { return ResourceTypeName(type_); }
    QString Icon() const;
    virtual int UnlockLevel() const = 0;
    bool IsLocked() const;
    int Quantity() const;

private:
    ResourceType type_;
    bool showsLock_ = true;
};

} // namespace brivane
