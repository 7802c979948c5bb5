#pragma once

#include <cstdint>
#include <ctime>
#include <string>

class JsonReader;

/// The player's current life as the server last told it: the board, the status views and nearly every screen read it.
///
/// One for the whole run. The status answer and the board's end-of-turn answer fill it whole; screens change single
/// fields after their own answers until the next fill. Nothing of it is kept on the device. Game thread only.
class VQLife {
public:
    static VQLife* getInstance();

    /// Writes the 29 keys of a "life" object through the setters; an absent number stores 0. "ltremain" counts
    /// seconds from `now`.
    void fill(const JsonReader& life, std::time_t now);

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    int getTensei() const { return m_tensei; }
    void setTensei(int tensei) { m_tensei = tensei; }
    int getCar() const { return m_car; }
    void setCar(int car) { m_car = car; }
    /// "m" or "f"; the server's "-" (not chosen yet) reads as "m".
    std::string getSex() const { return m_sex == "-" ? "m" : m_sex; }
    void setSex(std::string sex) { m_sex = std::move(sex); }
    // The three stats stay within 0 to 99.
    int getChiryoku() const { return m_chiryoku; }
    void setChiryoku(int value) { m_chiryoku = stat(value); }
    int getTairyoku() const { return m_tairyoku; }
    void setTairyoku(int value) { m_tairyoku = stat(value); }
    int getMiryoku() const { return m_miryoku; }
    void setMiryoku(int value) { m_miryoku = stat(value); }
    /// Never below 0.
    std::int64_t getMoney() const { return m_money; }
    void setMoney(std::int64_t money) { m_money = money < 0 ? 0 : money; }
    /// -1 until the car is placed on the main board.
    int getMasu() const { return m_masu; }
    void setMasu(int masu) { m_masu = masu; }
    int getMarriage() const { return m_marriage; }
    void setMarriage(int marriage) { m_marriage = marriage; }
    std::string getMarriageName() const { return m_marriageName; }
    void setMarriageName(std::string name) { m_marriageName = std::move(name); }
    int getSon() const { return m_son; }
    void setSon(int son) { m_son = son; }
    int getDoughter() const { return m_doughter; }
    void setDoughter(int doughter) { m_doughter = doughter; }
    /// The stage of life, 0 to 4.
    int getKukanID() const { return m_kukanID; }
    void setKukanID(int id) { m_kukanID = id; }
    std::string getKukan() const { return m_kukan; }
    void setKukan(std::string name) { m_kukan = std::move(name); }
    int getJobID() const { return m_jobID; }
    void setJobID(int id) { m_jobID = id; }
    std::string getJob() const { return m_job; }
    void setJob(std::string name) { m_job = std::move(name); }
    void setHouseCount(int count) { m_houseCount = count; }
    void setStockCount(int count) { m_stockCount = count; }
    void setOtherCount(int count) { m_otherCount = count; }
    /// The money of the past lives together; may be negative.
    std::int64_t getTotalAssets() const { return m_totalAssets; }
    void setTotalAssets(std::int64_t total) { m_totalAssets = total; }
    /// The day has changed since login: after the turn the board shows the message.
    bool getReLogin() const { return m_reLogin; }
    void setReLogin(bool reLogin) { m_reLogin = reLogin; }
    std::string getReLoginMessage() const { return m_reLoginMessage; }
    void setReLoginMessage(std::string message) { m_reLoginMessage = std::move(message); }
    /// Spins in stock.
    int getRoulette() const { return m_roulette; }
    void setRoulette(int spins) { m_roulette = spins; }
    /// Seconds until the next spin comes back into the stock.
    int getRemain() const { return m_remain; }
    void setRemain(int seconds) { m_remain = seconds; }
    /// The number that a roulette ticket fixed for the next spin; 0 for none.
    int getNextDeme() const { return m_nextDeme; }
    void setNextDeme(int number) { m_nextDeme = number; }
    void setAnnounce(bool announce) { m_announce = announce; }
    bool getLtOpen() const { return m_ltOpen; }
    void setLtOpen(bool open) { m_ltOpen = open; }
    /// The LOVE time opening animation waits until the board shows again.
    bool getLtOpenReserve() const { return m_ltOpenReserve; }
    void setLtOpenReserve(bool reserve) { m_ltOpenReserve = reserve; }
    /// The moment, in seconds since the epoch, at which LOVE time opens or closes next.
    std::int64_t getLtRemain() const { return m_ltRemain; }
    void setLtRemain(std::int64_t moment) { m_ltRemain = moment; }

    /// Working age: life stages 2, 3 and 4.
    bool isAdult() const { return m_kukanID >= 2 && m_kukanID <= 4; }

private:
    static int stat(int value) { return value < 0 ? 0 : value > 99 ? 99 : value; }

    int m_id = 0;
    int m_tensei = 0;
    int m_car = 0;
    std::string m_sex;
    int m_chiryoku = 0;
    int m_tairyoku = 0;
    int m_miryoku = 0;
    std::int64_t m_money = 0;
    int m_masu = -1;
    int m_marriage = 0;
    std::string m_marriageName;
    int m_son = 0;
    int m_doughter = 0;
    int m_kukanID = 0;
    std::string m_kukan;
    int m_jobID = 0;
    std::string m_job;
    int m_houseCount = 0;
    int m_stockCount = 0;
    int m_otherCount = 0;
    std::int64_t m_totalAssets = 0;
    bool m_reLogin = false;
    std::string m_reLoginMessage;
    int m_roulette = 0;
    int m_remain = 0;
    int m_nextDeme = 0;
    bool m_announce = false;
    bool m_ltOpen = false;
    bool m_ltOpenReserve = false;
    std::int64_t m_ltRemain = 0;
};
