#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class JsonReader;

/// One news topic: a text notice (title, date, body and its size), a link picture that opens a web page after a
/// question, a plain picture, or with type 999 a heart notice that a LOVE game partner gained hearts for the
/// player.
class VQGameTopicsItemData : public engine::Object {
public:
    static constexpr int kHeartType = 999;

    static VQGameTopicsItemData* create() { return engine::create<VQGameTopicsItemData>(); }
    bool init() { return true; }
    /// The seventeen keys of an element of "topicsinfo".
    static VQGameTopicsItemData* createFrom(const JsonReader& from);

    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }
    virtual std::string getDate() const { return m_date; }
    virtual void setDate(std::string date) { m_date = std::move(date); }
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual std::string getImagefile() const { return m_imagefile; }
    virtual void setImagefile(std::string name) { m_imagefile = std::move(name); }
    /// The name of the link's destination, as the question says it.
    virtual std::string getButton() const { return m_button; }
    virtual void setButton(std::string text) { m_button = std::move(text); }
    virtual std::string getUrl() const { return m_url; }
    virtual void setUrl(std::string url) { m_url = std::move(url); }
    virtual std::string getTitle() const { return m_title; }
    virtual void setTitle(std::string title) { m_title = std::move(title); }
    virtual std::string getBody() const { return m_body; }
    virtual void setBody(std::string body) { m_body = std::move(body); }
    virtual int getFontSize() const { return m_fontSize; }
    virtual void setFontSize(int size) { m_fontSize = size; }
    /// The hearts gained, and the hearts in all.
    virtual int getHeart() const { return m_heart; }
    virtual void setHeart(int hearts) { m_heart = hearts; }
    virtual int getToHeart() const { return m_toHeart; }
    virtual void setToHeart(int hearts) { m_toHeart = hearts; }
    virtual int getPartnerAvatarID() const { return m_partnerAvatarID; }
    virtual void setPartnerAvatarID(int id) { m_partnerAvatarID = id; }
    virtual std::string getPartnerNickName() const { return m_partnerNickName; }
    virtual void setPartnerNickName(std::string name) { m_partnerNickName = std::move(name); }
    virtual int getPartnerItemID() const { return m_partnerItemID; }
    virtual void setPartnerItemID(int id) { m_partnerItemID = id; }
    virtual int getPartnerFItemID() const { return m_partnerFItemID; }
    virtual void setPartnerFItemID(int id) { m_partnerFItemID = id; }
    /// "m" colours the partner's name blue, anything else pink.
    virtual std::string getPartnerSex() const { return m_partnerSex; }
    virtual void setPartnerSex(std::string sex) { m_partnerSex = std::move(sex); }
    virtual std::string getLoveGameDate() const { return m_loveGameDate; }
    virtual void setLoveGameDate(std::string date) { m_loveGameDate = std::move(date); }

private:
    int m_id = 0;
    std::string m_date;
    int m_type = 0;
    std::string m_imagefile;
    std::string m_button;
    std::string m_url;
    std::string m_title;
    std::string m_body;
    int m_fontSize = 0;
    int m_heart = 0;
    int m_toHeart = 0;
    int m_partnerAvatarID = 0;
    std::string m_partnerNickName;
    int m_partnerItemID = 0;
    int m_partnerFItemID = 0;
    std::string m_partnerSex;
    std::string m_loveGameDate;
};

/// The topics of one answer, in the server's order.
using VQGameTopics = std::vector<engine::Ref<VQGameTopicsItemData>>;
