/*
 * Keeps undelivered payments in memory and mirrors them in a JSON file. A confirmed purchase is
 * added, saved and then reported through the purchase bridge, and leaves both places once an
 * observer has heard it. setFile has to come before the first purchase: without a path save fails,
 * and the purchase ends as kNotKept. Payments left over from earlier runs wait in the list until
 * an observer registers.
 */
#include "desktop/platform/PretendStore.h"

#include <picojson.h>

#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Mailbox.h"
#include "engine/storage/AtomicFile.h"
#include "toolkit/bridge/KELInAppPurchase.h"
#include "toolkit/views/KELStringUtil.h"

namespace mirufo::desktop {
namespace {

std::string text(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->second.is<std::string>() ? found->second.get<std::string>() : "";
}

}  // namespace

void PretendStore::setFile(const std::string& path) {
    m_path = path;
    m_payments.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    std::stringstream bytes;
    bytes << file.rdbuf();
    picojson::value root;
    // A broken file is no reason to stop playing: it holds no payment then.
    try {
        // picojson::parse returns its error text, so an empty string means success. The list was
        // cleared above, so leaving here means no payments.
        if (!picojson::parse(root, bytes.str()).empty() || !root.is<picojson::object>()) return;
    } catch (const std::exception&) {
        return;
    }
    const auto& object = root.get<picojson::object>();
    const auto orders = object.find("orders");
    if (orders != object.end() && orders->second.is<double>()) {
        const double count = orders->second.get<double>();
        // JSON numbers are doubles; the bounds keep the cast in range and the count exact. A
        // stored 7 makes the next order 8, while a negative or huge count starts again from 0.
        m_orders = count > 0 && count < 1e15 ? static_cast<long long>(count) : 0;
    }
    const auto payments = object.find("payments");
    if (payments == object.end() || !payments->second.is<picojson::array>()) return;
    for (const auto& entry : payments->second.get<picojson::array>()) {
        if (!entry.is<picojson::object>()) continue;
        const auto& fields = entry.get<picojson::object>();
        Payment payment{text(fields, "productId"), text(fields, "data"), text(fields, "signature")};
        // An entry without a product id is dropped, since find could never match it usefully.
        // Missing data or signature only become empty strings.
        if (!payment.productId.empty()) m_payments.push_back(std::move(payment));
    }
}

bool PretendStore::save() const {
    if (m_path.empty()) return false;
    picojson::array payments;
    for (const Payment& payment : m_payments) {
        payments.emplace_back(picojson::object{{"productId", picojson::value(payment.productId)},
                                               {"data", picojson::value(payment.data)},
                                               {"signature", picojson::value(payment.signature)}});
    }
    const picojson::object root{{"orders", picojson::value(static_cast<double>(m_orders))},
                                {"payments", picojson::value(std::move(payments))}};
    // Mode 0600 lets only the file's owner read and write it.
    return engine::writeFileAtomically(m_path, picojson::value(root).serialize(true), 0600);
}

// The pointer leads into m_payments and holds only until that list next changes. With two payments
// for one product, the older one is found.
const PretendStore::Payment* PretendStore::find(const std::string& productId) const {
    for (const Payment& payment : m_payments)
        if (payment.productId == productId) return &payment;
    return nullptr;
}

std::string PretendStore::purchaseData(const std::string& productId) const {
    const Payment* payment = find(productId);
    return payment ? payment->data : "";
}

std::string PretendStore::purchaseSignature(const std::string& productId) const {
    const Payment* payment = find(productId);
    return payment ? payment->signature : "";
}

void PretendStore::buy(const std::string& productId) {
    // The answer may come long after buy has returned, so it holds its own copy of the product id.
    // It also holds this, so the store must outlive the open question.
    auto answer = [this, productId](bool confirmed) {
        if (!confirmed) {
            KelKit::KELInAppPurchase::failureGPlay(kCancelled);
            return;
        }
        // The number goes up before the save and stays up if that fails, so a later purchase in
        // this run does not reuse the id. With m_orders at 4 this order is "desktop.5".
        const long long order = ++m_orders;
        const std::string orderId = "desktop." + std::to_string(order);
        const picojson::object data{
            {"orderId", picojson::value(orderId)},
            {"productId", picojson::value(productId)},
            {"purchaseTime", picojson::value(static_cast<double>(engine::clock::now()) * 1000)},
            {"purchaseToken", picojson::value("desktop-token-" + std::to_string(order))},
        };
        const std::string stamp = "desktop-store:" + orderId;
        Payment payment{productId, picojson::value(data).serialize(),
                        KelKit::KELStringUtil::encodeBase64(reinterpret_cast<const unsigned char*>(stamp.data()),
                                                            static_cast<unsigned>(stamp.size()))};
        // The payment has to be in the list before save, which writes the whole list; a failed
        // save takes it out again.
        m_payments.push_back(payment);
        if (!save()) {
            // Not on disk, so not reported as paid.
            m_payments.pop_back();
            KelKit::KELInAppPurchase::failureGPlay(kNotKept);
            return;
        }
        deliver(payment);
    };
    if (m_confirm) {
        m_confirm(productId, std::move(answer));
    } else {
        answer(true);
    }
}

// The payment passed in must not be an element of m_payments, because the erase below still reads
// it while it shifts the list.
void PretendStore::deliver(const Payment& payment) {
    if (!KelKit::KELInAppPurchase::m_delegate) return;  // kept for the next observer
    KelKit::KELInAppPurchase::successGPlay(payment.data, payment.signature);
    // Matching by data, which contains the order id, removes this payment alone, even when another
    // one for the same product is held.
    std::erase_if(m_payments, [&](const Payment& held) { return held.data == payment.data; });
    save();
}

void PretendStore::observerRegistered() {
    engine::mailbox::post([this] {
        // The loop runs over a copy because deliver erases from m_payments, and an observer's
        // callback may buy again meanwhile.
        const std::vector<Payment> held = m_payments;
        for (const Payment& payment : held) deliver(payment);
    });
}

}  // namespace mirufo::desktop
