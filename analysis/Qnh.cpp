#include "analysis/Qnh.h"

#include "core/DecimalFormat.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/CurrentSounding.h"

namespace velt {

QnhResult QNHcalc() {
    // Standard-atmosphere reduction: 0.0065 K/m lapse rate, 288 K at sea level, exponent
    // 0.190284 = R L / g; the first level is taken 0.3 mb below its reported pressure.
    const float Ps = vb::CSng(Snd.PRS(1) - 0.3);
    const float a = vb::CSng(vb::Pow(1013.25, 0.190284) * 0.0065 / 288);
    const float b = vb::CSng(vb::Div(Snd.ElevM, vb::Pow(Ps, 0.190284)));
    float qnh = vb::CSng(Ps * vb::Pow(static_cast<double>(b) * a + 1, 1 / 0.190284));

    QnhResult r;
    std::string number, unit;
    if (Pgm.QNH_s == "in Hg") {
        qnh = vb::CSng(qnh * 0.02953);
        number = DecimalFormat(qnh, 5, 2);
        unit = Pgm.QNH_s;
    } else {
        number = DecimalFormat(qnh, 6, 1);
        unit = Pgm.PressureUnits_s;
    }
    r.QNHvalue = qnh;
    r.text = "QNH = " + number + " " + unit;
    return r;
}

}  // namespace velt
