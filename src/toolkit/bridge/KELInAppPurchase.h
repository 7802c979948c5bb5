#pragma once

#include <string>

#include "engine/core/Object.h"

/// Hears the results of the store. Only the last four are called on this platform. Texts come by value, as the
/// game's purchase manager overrides them.
// NOLINTBEGIN(performance-unnecessary-value-param)
class KELInAppPurchaseManagerDelegate : public virtual engine::Watchable {
public:
    virtual void didEndPurchase(std::string) {}
    virtual void didEndRestore(std::string) {}
    virtual void didEndFailed(int) {}
    virtual void didEndTransaction() {}
    /// A purchase was asked for, but payments are not possible.
    virtual void didEndAlert(std::string) {}
    virtual void didEndPurchaseGPlay(std::string, std::string) {}
    virtual void didEndFailedGPlay(int) {}
    virtual void didEndTransactionGPlay() {}
};
// NOLINTEND(performance-unnecessary-value-param)

namespace KelKit {

/// The game's bridge to in-app billing on the platform side. The purchase data and signature pass through unread:
/// the game server checks them. Results that come while no observer is registered are dropped.
class KELInAppPurchase {
public:
    /// Registers the one receiver of all results; the platform side may then deliver what it still holds.
    static void addTransactionObserver(KELInAppPurchaseManagerDelegate* delegate);
    static bool canMakePayments();
    /// With `restore`, reports the purchase that the platform holds at once, without buying anything.
    static void buyItem(const std::string& productId, bool consumable, bool restore);
    static bool getIsPurchase(const std::string& productId);
    static std::string getPurchaseData(const std::string& productId);
    static std::string getPurchaseSignature(const std::string& productId);
    /// The game server has confirmed the purchase. Nothing goes to the platform side.
    static void completeTransaction(const std::string& productId);

    // From the platform side.
    static void successGPlay(const std::string& purchaseData, const std::string& signature);
    static void failureGPlay(int code);

    static engine::Weak<KELInAppPurchaseManagerDelegate> m_delegate;
};

/// What the observer is told when payments are not possible.
inline constexpr const char* kPurchaseImpossible = "アイテム購入ができません。";

}  // namespace KelKit
