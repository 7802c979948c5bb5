// The board's part of the news ticker: asking the server for messages, and the LOVE time alert of a LOVE message.

#include "api/client/VQAPI.h"
#include "api/records/JsonReader.h"
#include "board/VQGameLayer.h"
#include "board/VQGameTelop.h"

namespace {

/// The type of a LOVE time message.
constexpr auto kLoveTimeType = "L";

}  // namespace

void VQGameLayer::getTelop(float) {
    g_oAPI.getTelop(this);
}

void VQGameLayer::getTelopCompleted(picojson::object* result, VQAPIError* error) {
    const Answer answer{result, error};
    if (!answer.ok()) return;
    for (const JsonReader& message : answer.objects("telop")) {
        VQGameTelop* telop = VQGameTelop::create();
        telop->setType(message.text("type"));
        telop->setContent(message.text("content"));
        VQGameTelopManager::getInstance()->enqueue(telop);
    }
}

void VQGameLayer::startTelop(std::string /*content*/, std::string type) {
    if (type == kLoveTimeType) playLoveTimeAnimation({"lovetime_alert", "lovetime_alert2"});
}
