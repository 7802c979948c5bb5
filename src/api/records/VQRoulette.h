#pragma once

#include <string>

#include <picojson.h>

class JsonReader;

/// The server's last spin on the main board: the number the wheel stops on, the squares the car moves, and what
/// the pay days on the way paid. Kept after the answer so that the turn and the pay-day window can read it.
/// The one record is `g_oRoulette`.
class VQRoulette {
public:
    /// Every field from the answer's "action" object; what it leaves out reads 0 or empty.
    void setRouletteResult(const picojson::object& answer);
    void setRouletteResult(const JsonReader& answer);

    int getDeme() const { return m_deme; }
    void setDeme(int number) { m_deme = number; }
    /// Pay days met on the move.
    int getKyuyoCount() const { return m_kyuyoCount; }
    void setKyuyoCount(int count) { m_kyuyoCount = count; }
    /// The salary without the rebirth increase; 0 without a job.
    int getKyuyo() const { return m_kyuyo; }
    void setKyuyo(int salary) { m_kyuyo = salary; }
    int getBonus() const { return m_bonus; }
    void setBonus(int bonus) { m_bonus = bonus; }
    void setVESalary(double fraction) { m_veSalary = fraction; }
    void setVESalarySeason(double fraction) { m_veSalarySeason = fraction; }
    void setVEBonus(double fraction) { m_veBonus = fraction; }
    /// All money paid on the move.
    int getGot() const { return m_got; }
    void setGot(int money) { m_got = money; }
    void setStopMasuType(std::string type) { m_stopMasuType = std::move(type); }
    int getMovedMasuCount() const { return m_movedMasuCount; }
    void setMovedMasuCount(int count) { m_movedMasuCount = count; }
    void setTensei(int count) { m_tensei = count; }
    /// The salary paid with the rebirth increase.
    int getGotKyuyo() const { return m_gotKyuyo; }
    void setGotKyuyo(int money) { m_gotKyuyo = money; }
    void setMarriage(int marriage) { m_marriage = marriage; }
    void setMarriageKyuyo(int money) { m_marriageKyuyo = money; }
    void setMarriageHeart(int hearts) { m_marriageHeart = hearts; }
    void setVEMarriageSalary(double fraction) { m_veMarriageSalary = fraction; }
    int getGotMarriageKyuyo() const { return m_gotMarriageKyuyo; }
    void setGotMarriageKyuyo(int money) { m_gotMarriageKyuyo = money; }
    void setChild(int children) { m_child = children; }
    void setChildKyuyo(int money) { m_childKyuyo = money; }
    int getGotChildKyuyo() const { return m_gotChildKyuyo; }
    void setGotChildKyuyo(int money) { m_gotChildKyuyo = money; }

private:
    int m_deme = 0;
    int m_kyuyoCount = 0;
    int m_kyuyo = 0;
    int m_bonus = 0;
    double m_veSalary = 0;
    double m_veSalarySeason = 0;
    double m_veBonus = 0;
    int m_got = 0;
    std::string m_stopMasuType;
    int m_movedMasuCount = 0;
    int m_tensei = 0;
    int m_gotKyuyo = 0;
    int m_marriage = 0;
    int m_marriageKyuyo = 0;
    int m_marriageHeart = 0;
    double m_veMarriageSalary = 0;
    int m_gotMarriageKyuyo = 0;
    int m_child = 0;
    int m_childKyuyo = 0;
    int m_gotChildKyuyo = 0;
};

extern VQRoulette& g_oRoulette;
