/*
 * Surface pressure above 1050 mb picks the 1100 base; exactly 1050 keeps the lower one, the
 * comparison being strict.
 */
#include "analysis/DiagramBase.h"

#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/settings/DiagramConfig.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void GetLBase() {
    WHATSUB("GetLBase");
    if (Cfg.AutoMBSelect2 == 0 || Snd.PresLvl <= 0) return;
    Layout.MBbase = Snd.PRS(1) > 1050 ? 1100.0f : 1050.0f;
}

}  // namespace velt
