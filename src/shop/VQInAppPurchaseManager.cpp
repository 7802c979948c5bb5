/*
 * Carries a purchase reported by the store to the server and clears it from the settings once an
 * OK answer has come. keepAndSend starts a confirmation and onChargingSelectionCompleted ends it;
 * didEndTransactionGPlay and forget then free the kept slot and send the next waiting purchase.
 * The state of the confirmation under way lies in m_isSending, m_origin and m_retryPurchaseData,
 * which are set before the request goes out. The settings hold the data-and-signature purchases,
 * one in the slot and the rest in a queue, while a receipt is held in memory. The popup is told
 * through m_delegate, which is tested before each call because no popup may be open.
 */
#include "shop/VQInAppPurchaseManager.h"

#include <algorithm>

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "engine/storage/Settings.h"

using KelKit::KELInAppPurchase;

namespace {

constexpr int kNoticeTag = 9999;
constexpr auto kNoticeTitle = "お知らせ";
constexpr auto kNoticeButton = "OK";
constexpr auto kPurchaseFailed = "購入に失敗しました。";
constexpr auto kItemBoxFull = "アイテムボックスがいっぱいです。";
constexpr auto kSoldout = "売り切れのため、購入に失敗しました。";
constexpr auto kNothingToRestore = "復元できるアイテムが見つかりませんでした。";
// The store's code for a purchase the player called off: nothing to tell them.
constexpr int kStoreCancelled = -1005;
// The receipt-style store's codes that need no notice, and the one of a restore that found nothing.
constexpr int kReceiptQuietCodes[] = {1000, 1002, 1008};
constexpr int kReceiptNothingToRestore = 1009;

std::string failureText(int code) {
    return "購入に失敗しました。購入を中止します。[error:" + std::to_string(code) + "]";
}

engine::Settings& settings() {
    return *engine::Settings::getInstance();
}

/// The "tranid" as text, whether it came as text or as a number; "" when there is none.
std::string transactionId(const JsonReader& answer) {
    // picojson answers is<double> for whole numbers too, so a tranid of 1234 takes the number
    // branch. It is read as an integer because std::to_string would turn the double into
    // "1234.000000".
    if (const picojson::object* raw = answer.raw()) {
        const auto found = raw->find("tranid");
        if (found != raw->end() && found->second.is<double>()) return std::to_string(answer.integer64("tranid"));
    }
    return answer.text("tranid");
}

}  // namespace

VQInAppPurchaseManager* VQInAppPurchaseManager::getInstance() {
    return engine::immortal<VQInAppPurchaseManager>();
}

void VQInAppPurchaseManager::addTransactionObserver() {
    KELInAppPurchase::addTransactionObserver(this);
}

void VQInAppPurchaseManager::resendStoredPurchase() {
    const Purchase stored{settings().getString(kDataKey), settings().getString(kSignatureKey)};
    // Both halves must be empty for the slot to count as free; a purchase with only one of them is
    // still kept and sent.
    if (stored.first.empty() && stored.second.empty()) {
        addTransactionObserver();
        return;
    }
    // A second main scene may come while the purchase is still on its way.
    if (m_isSending) return;
    // The receiver is not registered here: Origin::start makes onChargingSelectionCompleted do it
    // after an OK answer.
    keepAndSend(VQInAppPurchaseManagerRetryPurchaseTypeGPlay, "", stored, Origin::start);
}

bool VQInAppPurchaseManager::hasUnconfirmedPurchase() const {
    // Reads the settings and not m_isSending, so a purchase whose confirmation was refused still
    // counts, as does one left from an earlier run.
    return !settings().getString(kDataKey).empty() || !settings().getString(kSignatureKey).empty() ||
           !waiting().empty();
}

void VQInAppPurchaseManager::checkChargingItem(int id) {
    if (hasUnconfirmedPurchase()) {
        // Answered on the device without asking the server, so no new purchase passes the check
        // while an older one is unconfirmed.
        if (auto* delegate = m_delegate.get()) delegate->didEndCheckedForUI(VQInAppPurchaseManagerCheckTypeUnconfirmed);
        return;
    }
    g_oAPI.checkChargingItemSelection(this, id);
}

void VQInAppPurchaseManager::checkChargingItemSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // An "NG" with the error "soldout" ends as Soldout; an "NG" with a text not listed below
    // leaves this value as it is.
    VQInAppPurchaseManagerCheckType check = VQInAppPurchaseManagerCheckTypeRefused;
    if (answer.ok()) {
        check = VQInAppPurchaseManagerCheckTypeOK;
    } else if (answer.status() == "NG") {
        const std::string reason = answer.text("error");
        if (reason == "markettype not match") check = VQInAppPurchaseManagerCheckTypeMarketType;
        if (reason == "itembox is full") check = VQInAppPurchaseManagerCheckTypeItemBoxFull;
        if (reason == "soldout") check = VQInAppPurchaseManagerCheckTypeSoldout;
    }
    // Any other outcome is a refusal too, so the popup never waits for ever.
    if (auto* delegate = m_delegate.get()) delegate->didEndCheckedForUI(check);
}

// MarketType, Unconfirmed and Refused share one general text, and OK falls to the empty default.
std::string VQInAppPurchaseManager::getErrorMessage(int code) {
    switch (code) {
        case VQInAppPurchaseManagerCheckTypeMarketType:
        case VQInAppPurchaseManagerCheckTypeUnconfirmed:
        case VQInAppPurchaseManagerCheckTypeRefused: return kPurchaseFailed;
        case VQInAppPurchaseManagerCheckTypeItemBoxFull: return kItemBoxFull;
        case VQInAppPurchaseManagerCheckTypeSoldout: return kSoldout;
        default: return "";
    }
}

// Sorts a reported purchase in a fixed order: empty, already kept, already waiting, slot taken,
// slot free. With A in the slot, a report of B joins the queue, and a second report of B or A
// changes nothing. Only the last case sends anything.
void VQInAppPurchaseManager::didEndPurchaseGPlay(std::string data, std::string signature) {
    const Purchase paid{std::move(data), std::move(signature)};
    // A restore that found nothing, or the store handing over again what is kept already.
    if (paid.first.empty() && paid.second.empty()) {
        // Goes to the popup as code 0 and without a notice, unlike the codes that reach
        // didEndFailedGPlay.
        if (auto* delegate = m_delegate.get()) delegate->didEndFailedGPlayForUI(0);
        return;
    }
    const Purchase stored{settings().getString(kDataKey), settings().getString(kSignatureKey)};
    if (paid == stored) return;
    std::vector<Purchase> queue = waiting();
    if (std::find(queue.begin(), queue.end(), paid) != queue.end()) return;
    if (!stored.first.empty() || !stored.second.empty()) {
        // Another purchase is being confirmed: this one waits on the device for its turn.
        queue.push_back(paid);
        setWaiting(queue);
        settings().flush();
        return;
    }
    settings().setString(kDataKey, paid.first);
    settings().setString(kSignatureKey, paid.second);
    // On the disk before anything goes out: a purchase the store has taken survives whatever happens next.
    settings().flush();
    keepAndSend(VQInAppPurchaseManagerRetryPurchaseTypeGPlay, "", paid, Origin::popup);
    if (auto* delegate = m_delegate.get()) delegate->didEndPurchaseGPlayForUI();
}

// Records one confirmation and sends it. It does not write the settings, so callers with a
// data-and-signature purchase must have stored it first. A new record is made each time, which
// leaves one the popup may still hold unchanged; retryPurchase therefore compares contents, not
// pointers.
void VQInAppPurchaseManager::keepAndSend(VQInAppPurchaseManagerRetryPurchaseType type, const std::string& receipt,
                                         const Purchase& paid, Origin origin) {
    m_retryPurchaseData = VQInAppPurchaseManagerRetryPurchaseData::create();
    m_retryPurchaseData->setType(type);
    m_retryPurchaseData->setReceipt(receipt);
    m_retryPurchaseData->setData(paid.first);
    m_retryPurchaseData->setSign(paid.second);
    // Set before the request, so that the completion finds the flag and the origin that belong to
    // it however soon it comes.
    m_isSending = true;
    m_origin = origin;
    g_oAPI.onChargingSelection(this, receipt, paid.first, paid.second);
}

void VQInAppPurchaseManager::onChargingSelectionCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    // Cleared before the popup is told, since retryPurchase does nothing while the flag is set and
    // the popup may call it from within didEndFailedRetryForUI.
    m_isSending = false;
    // Copied because a later keepAndSend overwrites m_origin.
    const Origin origin = m_origin;
    if (!answer.ok()) {
        // Not confirmed, whatever the reason: the purchase stays kept, and the popup may send it again. A refused
        // start leaves the store's receiver unregistered, so nothing new is bought before the next start.
        auto* delegate = m_delegate.get();
        // m_retryPurchaseData stays set on this path; retryPurchase needs it to recognise the
        // record handed back.
        if (delegate && origin == Origin::popup) delegate->didEndFailedRetryForUI(m_retryPurchaseData);
        return;
    }
    // The purchase just confirmed still fills the slot, so data-and-signature purchases the store
    // hands over on registering are queued or dropped as known, and do not replace the record read
    // below.
    if (origin == Origin::start) addTransactionObserver();
    const std::string tranid = transactionId(answer);
    Purchase confirmed;
    // For a receipt both halves are empty; forget then finds no match in the slot or the queue and
    // removes nothing.
    if (m_retryPurchaseData) confirmed = {m_retryPurchaseData->getData(), m_retryPurchaseData->getSign()};
    m_retryPurchaseData = nullptr;
    // Must be set before completeTransaction, because didEndTransactionGPlay may run inside that
    // call and takes the purchase from here.
    m_confirmed = confirmed;
    m_confirmedForPopup = origin == Origin::popup;
    KELInAppPurchase::completeTransaction(tranid);
    // Without a receiver the store's completion never comes back here, yet the purchase is confirmed.
    if (m_confirmed) didEndTransactionGPlay();
}

// Reached from the store, or directly from onChargingSelectionCompleted when m_confirmed is still
// filled after completeTransaction.
void VQInAppPurchaseManager::didEndTransactionGPlay() {
    bool tell = true;
    if (m_confirmed) {
        // False for a purchase sent at start or from the queue, so an open popup does not take it
        // for its own.
        tell = m_confirmedForPopup;
        // m_confirmed is emptied before forget runs, so the same confirmation is not handled
        // twice. The value moved out lives until the call returns, which keeps the reference
        // passed to forget valid.
        forget(*std::exchange(m_confirmed, std::nullopt));
    } else if (!m_isSending) {
        // Someone else had the kept purchase confirmed (the main scene, sending it at start).
        forget({settings().getString(kDataKey), settings().getString(kSignatureKey)});
    }
    if (auto* delegate = m_delegate.get(); delegate && tell) delegate->didEndTransactionGPlayForUI();
}

// With A in the slot and B, C waiting, forget(A) puts B in the slot, leaves C waiting and sends B.
// With the same start, forget(C) only takes C out of the queue, and A stays where it is.
void VQInAppPurchaseManager::forget(const Purchase& confirmed) {
    const Purchase stored{settings().getString(kDataKey), settings().getString(kSignatureKey)};
    std::vector<Purchase> queue = waiting();
    if (confirmed == stored && (!stored.first.empty() || !stored.second.empty())) {
        settings().setString(kDataKey, "");
        settings().setString(kSignatureKey, "");
    } else {
        // A purchase that is not in the queue either leaves everything unchanged.
        std::erase(queue, confirmed);
    }
    std::optional<Purchase> next;
    // Read again from the settings, as the slot may have been emptied just above.
    const bool free = settings().getString(kDataKey).empty() && settings().getString(kSignatureKey).empty();
    if (free && !queue.empty()) {
        next = queue.front();
        queue.erase(queue.begin());
        settings().setString(kDataKey, next->first);
        settings().setString(kSignatureKey, next->second);
    }
    // The shortened queue and the refilled slot are written before the one flush, and the flush
    // comes before the send, so the next purchase is in the slot on disk when its request goes
    // out.
    setWaiting(queue);
    settings().flush();
    // If another confirmation is running, the next purchase stays in the slot, where
    // resendStoredPurchase finds it.
    if (next && !m_isSending) keepAndSend(VQInAppPurchaseManagerRetryPurchaseTypeGPlay, "", *next, Origin::waiting);
}

// Ignores a null record, a retry while a confirmation is running, and a record whose contents
// differ from the one kept, such as one from an earlier purchase.
void VQInAppPurchaseManager::retryPurchase(VQInAppPurchaseManagerRetryPurchaseData* record) {
    if (!record || !m_retryPurchaseData || m_isSending) return;
    // Refers into m_retryPurchaseData, which keepAndSend replaces, so it may be read only before
    // the send.
    const VQInAppPurchaseManagerRetryPurchaseData& kept = *m_retryPurchaseData;
    switch (record->getType()) {
        case VQInAppPurchaseManagerRetryPurchaseTypeReceipt:
            // Takes the same way as a first report, so the popup gets didEndPurchaseForUI again.
            if (record->getReceipt() == kept.getReceipt()) didEndPurchase(record->getReceipt());
            break;
        case VQInAppPurchaseManagerRetryPurchaseTypeRestore:
            if (record->getReceipt() == kept.getReceipt()) didEndRestore(record->getReceipt());
            break;
        case VQInAppPurchaseManagerRetryPurchaseTypeGPlay:
            if (record->getData() == kept.getData() && record->getSign() == kept.getSign()) {
                // The same purchase once more: written again, in case the last write was lost, and sent.
                settings().setString(kDataKey, record->getData());
                settings().setString(kSignatureKey, record->getSign());
                settings().flush();
                // The getters return copies. The record may be the very one keepAndSend releases,
                // so it must not be used after this call.
                keepAndSend(VQInAppPurchaseManagerRetryPurchaseTypeGPlay, "", {record->getData(), record->getSign()},
                            Origin::popup);
                if (auto* delegate = m_delegate.get()) delegate->didEndPurchaseGPlayForUI();
            }
            break;
        default: break;
    }
}

void VQInAppPurchaseManager::didEndFailedGPlay(int code) {
    // A cancelled purchase shows no notice, but the popup still gets the code and can leave its
    // waiting state.
    if (code != kStoreCancelled) showNotice(failureText(code));
    if (auto* delegate = m_delegate.get()) delegate->didEndFailedGPlayForUI(code);
}

void VQInAppPurchaseManager::didEndAlert(std::string text) {
    showNotice(text);
    if (auto* delegate = m_delegate.get()) delegate->didEndAlertForUI();
}

void VQInAppPurchaseManager::didEndPurchase(std::string receipt) {
    // The receipt is not written to the settings; m_retryPurchaseData holds it for a retry.
    keepAndSend(VQInAppPurchaseManagerRetryPurchaseTypeReceipt, receipt, {}, Origin::popup);
    if (auto* delegate = m_delegate.get()) delegate->didEndPurchaseForUI();
}

void VQInAppPurchaseManager::didEndRestore(std::string receipt) {
    keepAndSend(VQInAppPurchaseManagerRetryPurchaseTypeRestore, receipt, {}, Origin::popup);
    if (auto* delegate = m_delegate.get()) delegate->didEndRestoreForUI();
}

// Code 1009 has its own text, 1000, 1002 and 1008 show none, and another code, say 1001, gives the
// general text ending in "[error:1001]". The popup is told in each case.
void VQInAppPurchaseManager::didEndFailed(int code) {
    if (code == kReceiptNothingToRestore) {
        showNotice(kNothingToRestore);
    } else if (std::find(std::begin(kReceiptQuietCodes), std::end(kReceiptQuietCodes), code) ==
               std::end(kReceiptQuietCodes)) {
        showNotice(failureText(code));
    }
    if (auto* delegate = m_delegate.get()) delegate->didEndFailedForUI(code);
}

void VQInAppPurchaseManager::didEndTransaction() {
    if (auto* delegate = m_delegate.get()) delegate->didEndTransactionForUI();
}

// The notices have a single button and nothing waits for it.
void VQInAppPurchaseManager::onDialogButton(int, int, int) {}

void VQInAppPurchaseManager::showNotice(const std::string& text) {
    KelKit::KELDialog* dialog = KelKit::KELDialog::sharedDialog();
    dialog->setDelegate(this);
    dialog->show1Button(kNoticeTag, kNoticeTitle, text, kNoticeButton, true);
}

// Reads the queue, oldest first, from text of the form
// {"purchases":[{"data":"d","signature":"s"}]}. Missing or unreadable text gives an empty list,
// not an error.
std::vector<VQInAppPurchaseManager::Purchase> VQInAppPurchaseManager::waiting() const {
    std::vector<Purchase> purchases;
    const std::string text = settings().getString(kWaitingKey);
    if (text.empty()) return purchases;
    const std::optional<picojson::object> stored = parseAnswerObject(text);
    if (!stored) return purchases;
    const auto list = stored->find("purchases");
    if (list == stored->end() || !list->second.is<picojson::array>()) return purchases;
    for (const picojson::value& entry : list->second.get<picojson::array>()) {
        if (!entry.is<picojson::object>()) continue;
        // The reader is given a pointer into the parsed object, which outlives the loop.
        const JsonReader purchase(&entry.get<picojson::object>());
        Purchase paid{purchase.text("data"), purchase.text("signature")};
        // Entries with both halves empty are left out, in keeping with the rule that such a pair
        // means no purchase.
        if (!paid.first.empty() || !paid.second.empty()) purchases.push_back(std::move(paid));
    }
    return purchases;
}

// Replaces the whole queue without flushing; callers flush once their other writes are done.
void VQInAppPurchaseManager::setWaiting(const std::vector<Purchase>& purchases) {
    if (purchases.empty()) {
        // An empty queue is stored as empty text, which waiting answers without parsing.
        settings().setString(kWaitingKey, "");
        return;
    }
    picojson::array list;
    for (const Purchase& paid : purchases) {
        list.emplace_back(
            picojson::object{{"data", picojson::value(paid.first)}, {"signature", picojson::value(paid.second)}});
    }
    settings().setString(kWaitingKey,
                         picojson::value(picojson::object{{"purchases", picojson::value(list)}}).serialize());
}
