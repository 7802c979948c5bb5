/*
 * Turns one element of the server's answer into a topic, so that the layer works on typed fields
 * and not on JSON. Nothing is judged here: the values go in as the reader returns them, and the
 * layer decides from them which kind of page to draw.
 */
#include "daily/start/VQGameTopicsItemData.h"

#include "api/records/JsonReader.h"

VQGameTopicsItemData* VQGameTopicsItemData::createFrom(const JsonReader& from) {
    VQGameTopicsItemData* topic = create();
    topic->setID(from.integer("id"));
    topic->setDate(from.text("date"));
    topic->setType(from.integer("type"));
    topic->setImagefile(from.text("imagefile"));
    topic->setButton(from.text("button"));
    topic->setUrl(from.text("url"));
    topic->setTitle(from.text("title"));
    topic->setBody(from.text("body"));
    topic->setFontSize(from.integer("fontsize"));
    topic->setHeart(from.integer("heart"));
    // The key and the field differ in name; this total decides whether a heart notice draws a row
    // or writes a number.
    topic->setToHeart(from.integer("totalheart"));
    topic->setPartnerAvatarID(from.integer("partneravatarid"));
    topic->setPartnerNickName(from.text("partnernickname"));
    topic->setPartnerItemID(from.integer("partneritemid"));
    topic->setPartnerFItemID(from.integer("partnerfitemid"));
    topic->setPartnerSex(from.text("partnersex"));
    topic->setLoveGameDate(from.text("lovegamedate"));
    return topic;
}
