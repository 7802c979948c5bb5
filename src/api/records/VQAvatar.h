#pragma once

#include <string>

class JsonReader;

/// The player's account, which outlives the single lives: nickname, coins, points, LOVE tickets, worn items.
///
/// One for the whole run, filled from the "avatar" object of the status answer, the board's end-of-turn answer and
/// the take-over check. Screens adjust coins, points and tickets after their rewards until the next fill overwrites
/// them, so a count may go below 0 for a while. Game thread only.
class VQAvatar {
public:
    static VQAvatar* getInstance();

    /// Writes the ten keys of an "avatar" object through the setters; an absent number stores 0.
    void fill(const JsonReader& avatar);

    std::string getNickName() const { return m_nickName; }
    void setNickName(std::string name) { m_nickName = std::move(name); }
    int getExp() const { return m_exp; }
    void setExp(int exp) { m_exp = exp; }
    int getCoin() const { return m_coin; }
    void setCoin(int coin) { m_coin = coin; }
    /// The invite code by which other players find this account.
    std::string getICode() const { return m_iCode; }
    void setICode(std::string code) { m_iCode = std::move(code); }
    /// The worn costume and foot item.
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }
    int getFItemID() const { return m_fItemID; }
    void setFItemID(int id) { m_fItemID = id; }
    int getHairID() const { return m_hairID; }
    void setHairID(int id) { m_hairID = id; }
    int getFaceID() const { return m_faceID; }
    void setFaceID(int id) { m_faceID = id; }
    /// The nickname that registration starts from.
    std::string getDefaultNickName() const { return m_defaultNickName; }
    void setDefaultNickName(std::string name) { m_defaultNickName = std::move(name); }
    /// Sent with the presents request.
    std::string getMarketUserID() const { return m_marketUserID; }
    void setMarketUserID(std::string id) { m_marketUserID = std::move(id); }
    /// How many items the item box holds.
    int getItemMax() const { return m_itemMax; }
    void setItemMax(int count) { m_itemMax = count; }
    /// The device's push key as the server knows it; empty while notifications are off.
    std::string getPushKey() const { return m_pushKey; }
    void setPushKey(std::string key) { m_pushKey = std::move(key); }
    /// "OK" or "NG": the player's answer to the question whether the game may send notifications.
    std::string getPushKeyPermit() const { return m_pushKeyPermit; }
    void setPushKeyPermit(std::string answer) { m_pushKeyPermit = std::move(answer); }
    int getLoveTicket() const { return m_loveTicket; }
    void setLoveTicket(int tickets) { m_loveTicket = tickets; }
    int getPoint() const { return m_point; }
    void setPoint(int points) { m_point = points; }

private:
    std::string m_nickName;
    int m_exp = 0;
    int m_coin = 0;
    std::string m_iCode;
    int m_itemID = 0;
    int m_fItemID = 0;
    int m_hairID = 0;
    int m_faceID = 0;
    std::string m_defaultNickName;
    std::string m_marketUserID;
    int m_itemMax = 100;
    std::string m_pushKey;
    std::string m_pushKeyPermit;
    int m_loveTicket = 0;
    int m_point = 0;
};
