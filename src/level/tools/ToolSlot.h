#pragma once

#include "framework/config/ResourceType.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class GameResourceManager;
class UserController;

/// A button that shows a tool's lock or its stock.
class ToolSlot : public ViewModel {
    Q_OBJECT
    /// Also the name of its landmark.
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(int unlockLevel READ UnlockLevel CONSTANT)
    Q_PROPERTY(bool locked MEMBER showsLock_ NOTIFY changed)
    Q_PROPERTY(int quantity READ Quantity NOTIFY changed)

public:
    /// The stock is read from `resources`, the lock from the player's level in `user`.
    ToolSlot(const ViewServices& view, GameResourceManager& resources, const UserController& user,
             ResourceType type);

    /// The stock is followed by itself; call this when the player's level may have changed.
    void ReloadBoosterDisplay();
    Q_INVOKABLE virtual void OnClick() = 0;

    ResourceType BoosterType() const { return type_; }
    QString Name() const { return ResourceTypeName(type_); }
    QString Icon() const;
    virtual int UnlockLevel() const = 0;
    bool IsLocked() const;
    int Quantity() const;

protected:
    GameResourceManager& resources_;

private:
    const UserController& user_;
    ResourceType type_;
    bool showsLock_ = true;
};

} // namespace brivane
