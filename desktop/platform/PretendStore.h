#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mirufo::desktop {

/// A store that always answers, in place of the phone's billing.
///
/// A purchase asks for confirmation in the window. A confirmed payment is written to disk before it is reported,
/// and stays there until an observer's callback has returned from it: the game's completion never reaches the
/// platform, so that is the moment the payment is delivered. What is still on disk is delivered again each time
/// an observer registers.
class PretendStore {
public:
    struct Payment {
        std::string productId;
        std::string data;
        std::string signature;
    };
    /// Shows the confirmation and hears the answer: true to buy.
    using Confirm = std::function<void(const std::string& productId, std::function<void(bool)> answer)>;

    /// The file of the payments not delivered yet; those it holds are read at once.
    void setFile(const std::string& path);
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }

    void buy(const std::string& productId);
    /// An observer registered: what is still held goes to it on the next step.
    void observerRegistered();
    bool holds(const std::string& productId) const { return find(productId) != nullptr; }
    std::string purchaseData(const std::string& productId) const;
    std::string purchaseSignature(const std::string& productId) const;
    const std::vector<Payment>& held() const { return m_payments; }

    /// The code of a purchase the player called off, which the game takes quietly, and of one the disk would not
    /// take, which it reports.
    static constexpr int kCancelled = -1005;
    static constexpr int kNotKept = 6;

private:
    const Payment* find(const std::string& productId) const;
    bool save() const;
    /// Reports the payment and, once an observer has heard it, lets it go.
    void deliver(const Payment& payment);

    std::string m_path;
    std::vector<Payment> m_payments;
    long long m_orders = 0;
    Confirm m_confirm;
};

}  // namespace mirufo::desktop
