/*
 * Names the powers of one thousand and answers lookups of their display data. ValuePrefix gives
 * each power a fixed number, and PrefixDef holds the texts and digit counts that go with one.
 * GetPrefixDef ignores its index and builds a fresh default PrefixDef, so there is no table to
 * fill first and no state shared between calls.
 */
#pragma once
// The big-value prefix table: one definition per power of one thousand. This program shows no
// big-number prefixes, so every definition is empty (no names, no decimals) for any index; the
// number formatter relies only on getting an answer.
#include <cstdint>
#include <string>

namespace QORMaths::BigMath {

class BigValues {
public:
    // The number is the exponent of 1000: Millions_M = 2 stands for 1000^2 = 1e6 and Trillion_T =
    // 4 for 1e12. The values run from 0 to 102 without a gap, so a power worked out from a number
    // can be cast to the enum; a name inserted in the middle would break that match for the ones
    // after it.
    enum class ValuePrefix : std::int32_t {
        // The zeroth power, a factor of 1, whatever the name suggests.
        Hundreths = 0,
        Thousands_K = 1,
        Millions_M = 2,
        Billion_B = 3,
        Trillion_T = 4,
        Quadrillion_q_aa = 5,
        Quintillion_Q_bb = 6,
        Sextillion_s_cc = 7,
        Septillion_S_dd = 8,
        Octillion_O_ee = 9,
        Nonillion_N_ff = 10,
        Decillion_d_gg = 11,
        Undecillion_U_hh = 12,
        Duodecillion_D_ii = 13,
        Tredecillion_KD_jj = 14,
        Quattuordecillion_MD_kk = 15,
        Quindecillion_BD_ll = 16,
        Sexdecillion_TD_mm = 17,
        Septdecillion_qD_nn = 18,
        Octodecillion_oo_QD_oo = 19,
        Novemdecillion_sD_pp = 20,
        Vigintillion_SD_qq = 21,
        Unvgintillion_UV_rr = 22,
        Duovigintillion_DV_ss = 23,
        Trevigintillion_TV_tt = 24,
        Quottuorvigintillion_qV_uu = 25,
        Quinvigintillion_QV_vv = 26,
        Sexvigintillion_sV_ww = 27,
        Septvigintillion_SV_xx = 28,
        Octovigintillion_OV_yy = 29,
        Novemvigintillion_NV_zz = 30,
        // From here up to 101 the names carry no letter suffixes; the pairs aa to zz cover 5 to
        // 30.
        Trigintillion = 31,
        Untrigintillion = 32,
        Duotrigintillion = 33,
        Tretrigintillion = 34,
        Quattuortrigintillion = 35,
        Quintrigintillion = 36,
        Sextrigintillion = 37,
        Septtrigintillion = 38,
        Octotrigintillion = 39,
        Novemtrigintillion = 40,
        Quadragintillion = 41,
        Unquadragintillion = 42,
        Duoquadragintillion = 43,
        Trequadragintillion = 44,
        Quattuorquadragintillion = 45,
        Quinquadragintillion = 46,
        Sexquadragintillion = 47,
        Septquadragintillion = 48,
        Octoquadragintillion = 49,
        Novemquadragintillion = 50,
        Quinquagintillion = 51,
        Unquinquagintillion = 52,
        Duoquinquagintillion = 53,
        Trequinquagintillion = 54,
        Quattuorquinquagintillion = 55,
        Quinquinquagintillion = 56,
        Sexquinquagintillion = 57,
        Septquinquagintillion = 58,
        Octoquinquagintillion = 59,
        Novemquinquagintillion = 60,
        Sexagintillion = 61,
        Unsexagintillion = 62,
        Duosexagintillion = 63,
        Tresexagintillion = 64,
        Quattuorsexagintillion = 65,
        Quinsexagintillion = 66,
        Sexsexagintillion = 67,
        Septsexagintillion = 68,
        Octosexagintillion = 69,
        Novemsexagintillion = 70,
        Septuagintillion = 71,
        Unseptuagintillion = 72,
        Duoseptuagintillion = 73,
        Treseptuagintillion = 74,
        Quattuorseptuagintillion = 75,
        Quinseptuagintillion = 76,
        Sexseptuagintillion = 77,
        Septseptuagintillion = 78,
        Octoseptuagintillion = 79,
        Novemseptuagintillion = 80,
        Octogintillion = 81,
        Unoctogintillion = 82,
        Duooctogintillion = 83,
        Treoctogintillion = 84,
        Quattuoroctogintillion = 85,
        Quinoctogintillion = 86,
        Sexoctogintillion = 87,
        Septoctogintillion = 88,
        Octooctogintillion = 89,
        Novemoctogintillion = 90,
        Nonagintillion = 91,
        Unnonagintillion = 92,
        Duononagintillion = 93,
        Trenonagintillion = 94,
        Quattuornonagintillion = 95,
        Quinnonagintillion = 96,
        Sexnonagintillion = 97,
        Septnonagintillion = 98,
        Octononagintillion = 99,
        Novemnonagintillion = 100,
        // Check of the numbering at the far end: a centillion is 1e303, which is 1000^101.
        Centillion = 101,
        // 1000^102 = 1e306 still fits a double, whereas 1000^103 = 1e309 would overflow it.
        Mechya_XX_xx = 102,
    };

    struct PrefixDef {
        // With this default, a definition from GetPrefixDef has the id Hundreths whatever was
        // asked for: index 4 does not come back as Trillion_T. Code that needs the prefix must
        // keep its own index.
        ValuePrefix id = ValuePrefix::Hundreths;
        std::string realName;
        std::string realShortName;
        std::string fakeShortName;
        std::int32_t realDecimals = 0;
        std::int32_t chDecimals = 0;
        std::int32_t ttDecimals = 0;
        std::int32_t digits = 0;
    };

    // Negative indexes and those above 102 are accepted like the rest. The result is returned by
    // value, so the caller owns its strings and may change them without affecting later calls.
    static PrefixDef GetPrefixDef(int /*thousandPrefixIndex*/) { return {}; }
};

}  // namespace QORMaths::BigMath
