/*
 * Passes purchase requests to the activity class and store results to the one registered delegate.
 * The methods are static and share m_delegate, so an observer has to be registered before a
 * purchase starts, or the result finds no receiver. Restoring reads the purchase data and
 * signature from the platform side and reports them through successGPlay, the same way as a new
 * purchase.
 */
#include "toolkit/bridge/KELInAppPurchase.h"

#include "toolkit/bridge/KELPlatformSide.h"

namespace KelKit {

engine::Weak<KELInAppPurchaseManagerDelegate> KELInAppPurchase::m_delegate;

void KELInAppPurchase::addTransactionObserver(KELInAppPurchaseManagerDelegate* delegate) {
    // Set before the platform side is told, as results may be delivered during that very call.
    m_delegate = delegate;
    bridge::call("addTransactionObserver", "()V");
}

// Also false when no platform side is set, in which case buyItem ends in its alert branch.
bool KELInAppPurchase::canMakePayments() {
    return bridge::callForBool("canMakePayments", "()Z");
}

void KELInAppPurchase::buyItem(const std::string& productId, bool consumable, bool restore) {
    if (restore) {
        // The delegate hears this before buyItem returns; `consumable` plays no part and
        // canMakePayments is not asked.
        successGPlay(getPurchaseData(productId), getPurchaseSignature(productId));
    } else if (canMakePayments()) {
        bridge::call("buyItem", "(Ljava/lang/String;ZZ)V", {productId, consumable, false});
    } else if (KELInAppPurchaseManagerDelegate* delegate = m_delegate) {
        delegate->didEndAlert(kPurchaseImpossible);
    }
}

bool KELInAppPurchase::getIsPurchase(const std::string& productId) {
    return bridge::callForBool("getIsPurchase", "(Ljava/lang/String;)Z", {productId});
}

std::string KELInAppPurchase::getPurchaseData(const std::string& productId) {
    return bridge::callForText(kActivityClass, "getPurchaseData", {productId},
                               "(Ljava/lang/String;)Ljava/lang/String;");
}

std::string KELInAppPurchase::getPurchaseSignature(const std::string& productId) {
    return bridge::callForText(kActivityClass, "getPurchaseSignature", {productId},
                               "(Ljava/lang/String;)Ljava/lang/String;");
}

void KELInAppPurchase::completeTransaction(const std::string&) {
    if (KELInAppPurchaseManagerDelegate* delegate = m_delegate) delegate->didEndTransactionGPlay();
}

void KELInAppPurchase::successGPlay(const std::string& purchaseData, const std::string& signature) {
    if (KELInAppPurchaseManagerDelegate* delegate = m_delegate) delegate->didEndPurchaseGPlay(purchaseData, signature);
}

void KELInAppPurchase::failureGPlay(int code) {
    if (KELInAppPurchaseManagerDelegate* delegate = m_delegate) delegate->didEndFailedGPlay(code);
}

}  // namespace KelKit
