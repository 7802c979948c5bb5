/*
 * Shows notices and server refusals in an alert with one OK button, and opens the web address that
 * a notice may carry. The address travels with the alert as its user object: showing stores it,
 * and the button handler reads it back. The refusal helpers choose the text and pass the answer's
 * "url" on.
 */
#include "app/menu/NoticeAlert.h"

#include <map>

#include "api/records/JsonReader.h"
#include "app/widgets/VQErrorLayer.h"
#include "engine/scene/Director.h"
#include "toolkit/bridge/KELPlatformUtil.h"

namespace {

/// What a notice keeps with it: the single key "url".
using NoticeData = std::map<std::string, std::string>;
constexpr auto kUrlKey = "url";

}  // namespace

VQErrorLayer* showNoticeAlert(const std::string& text, VQErrorLayerDelegate* delegate, const std::string& url) {
    VQErrorLayer* alert = VQErrorLayer::create();
    alert->prepare(kNoticeTitle, text, VQErrorLayerButtonTypeOK, VQErrorLayerButtonTypeNone, delegate);
    if (!url.empty()) alert->setUserObject(NoticeData{{kUrlKey, url}});
    // With no running scene the alert is still returned, but it has not been added to anything.
    if (engine::Scene* scene = engine::Director::shared().getRunningScene()) scene->addChild(alert);
    return alert;
}

void openNoticeUrl(VQErrorLayer* alert, VQErrorLayerButtonType button) {
    if (button != VQErrorLayerButtonTypeOK || !alert) return;
    // The pointer form of the cast gives null for an alert with no user object or one of another
    // type, where the reference form would throw.
    const auto* data = std::any_cast<NoticeData>(&alert->getUserObject());
    if (!data) return;
    const auto url = data->find(kUrlKey);
    if (url != data->end() && !url->second.empty()) KelKit::KELPlatformUtil::openUrl(url->second);
}

std::string refusalText(const JsonReader& answer) {
    const std::string error = answer.text("error");
    // The server's own text wins; the general loading failure text stands in when "error" is
    // empty.
    return error.empty() ? kLoadFailedText : error;
}

std::string nameRefusalText(const JsonReader& answer) {
    const std::string text = refusalText(answer);
    // Here "nickname" is a code and not a text for the player, so it is swapped for a readable
    // message; other texts pass unchanged.
    return text == "nickname" ? kBadNicknameText : text;
}

VQErrorLayer* showRefusal(const std::string& text, const JsonReader& answer, VQErrorLayerDelegate* delegate) {
    return showNoticeAlert(text, delegate, answer.text("url"));
}
