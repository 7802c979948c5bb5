/*
 * Forwards banner and score calls to the Java side through the bridge and keeps just enough state
 * to refuse repeated banner requests. A banner is made once, then shown and hidden in turn, and
 * reset allows another to be made. Banner events come back through two methods that pass them to
 * the delegate. Both boards are shared objects, created on first use and let go by their end
 * methods.
 */
#include "toolkit/bridge/KELAdBoard.h"

#include "toolkit/bridge/KELPlatformSide.h"

namespace KelKit {
namespace {

template <class T>
engine::Ref<T>& instance() {
    // One static holder for each type, so the two boards do not share a slot.
    static engine::Ref<T> shared;
    return shared;
}

struct ScoreService {
    std::string id;
    std::string name;
    std::string key;
    std::string secret;
};

ScoreService& scoreService() {
    static ScoreService service;
    return service;
}

}  // namespace

// ---- Banner ------------------------------------------------------------------------------------------------

KELAdBoard::KELAdBoard() {
    setIadID("");
    setAdmobID("");
    setAdlantisID("");
}

KELAdBoard* KELAdBoard::sharedAdBoard() {
    auto& shared = instance<KELAdBoard>();
    if (!shared) shared = engine::make<KELAdBoard>();
    return shared;
}

void KELAdBoard::end() {
    // Drops the shared reference; the next sharedAdBoard call makes a new board with its flags and
    // ids at their starting values. A raw pointer fetched earlier does not keep the old one alive.
    instance<KELAdBoard>() = nullptr;
}

void KELAdBoard::setAdmobID(const std::string& id) {
    m_admobId = id;
    bridge::call("setAdMobId", "(Ljava/lang/String;)V", {id});
}

void KELAdBoard::setAdlantisID(const std::string& id) {
    m_adlantisId = id;
    bridge::call("setAdLtsId", "(Ljava/lang/String;)V", {id});
}

bool KELAdBoard::makeAuto(const std::string& id, KELAdBoardAlignment alignment) {
    // Shared with make: whichever comes first blocks both until reset.
    if (m_isMade) return false;
    m_isMade = true;
    m_isShown = false;
    m_alignment = alignment;
    bridge::call("makeAdAuto", "(Ljava/lang/String;I)V", {id, static_cast<std::int32_t>(alignment)});
    return true;
}

bool KELAdBoard::make(KELAdBoardType, KELAdBoardAlignment alignment) {
    if (m_isMade) return false;
    m_isMade = true;
    m_isShown = false;
    m_alignment = alignment;
    m_type = KELAdBoardTypeAdMob;
    bridge::call("makeAdMob", "()V");
    return true;
}

bool KELAdBoard::show(bool animated) {
    if (m_isShown) return false;
    m_isShown = true;
    bridge::call("showAd", "(Z)V", {animated});
    return true;
}

bool KELAdBoard::hide(bool animated) {
    if (!m_isShown) return false;
    m_isShown = false;
    bridge::call("hideAd", "(Z)V", {animated});
    return true;
}

void KELAdBoard::reset() {
    // Clears the flags only; nothing is sent to the Java side.
    m_isShown = false;
    m_isMade = false;
}

void KELAdBoard::onClickAd() {
    // The delegate is held weakly, so with none set, or one already gone, the click is dropped.
    if (KELAdBoardDelegate* delegate = m_delegate) delegate->didClickAdBoard(this);
}

void KELAdBoard::didEndMakeAdBoardAuto() {
    if (KELAdBoardDelegate* delegate = m_delegate) delegate->didMakeAdBoard(this);
}

// ---- Scores ------------------------------------------------------------------------------------------------

KELScoreBoard* KELScoreBoard::sharedScoreBoard() {
    auto& shared = instance<KELScoreBoard>();
    if (!shared) shared = engine::make<KELScoreBoard>();
    return shared;
}

void KELScoreBoard::end() {
    instance<KELScoreBoard>() = nullptr;
}

void KELScoreBoard::setOpenfeintID(const std::string& id, const std::string& name, const std::string& key,
                                   const std::string& secret) {
    // Replaces all four values together. They are static, so they can be set before a board exists
    // and they outlive end.
    scoreService() = {id, name, key, secret};
}

bool KELScoreBoard::auth() {
    const ScoreService& service = scoreService();
    bridge::call("authOpenfeint", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                 {service.id, service.name, service.key, service.secret});
    // True means that the request was handed over, not that the login succeeded; the same goes for
    // the two score calls below.
    return true;
}

bool KELScoreBoard::sendScore(const std::string& board, std::int64_t score) {
    // The J in the signature is Java's 64-bit long, which matches the score's type.
    bridge::call("sendScore", "(Ljava/lang/String;J)V", {board, score});
    return true;
}

bool KELScoreBoard::showScore(const std::string& board) {
    bridge::call("showScore", "(Ljava/lang/String;)V", {board});
    return true;
}

}  // namespace KelKit
