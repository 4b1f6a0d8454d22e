/*
 * Plays a voice file in the voice type set for the dealer, or in "female" when there is no dealer,
 * and stays silent while the seat links or the data modal are missing.
 */
#include "table/seats/DealerVoice.h"

#include "core/data/DataModal.h"
#include "core/data/session/DealerParam.h"
#include "core/data/session/SettingData.h"
#include "core/toolbox/MusicUtility.h"
#include "table/seats/SeatLinks.h"

namespace morvo {

void playDealerVoice(const char* file) {
    const SeatLinks* links = SeatLinks::current();
    if (!links || !links->getRemovedLoadingView() || !GameGlobal::dataModal) return;
    const DealerParam* dealer = GameGlobal::dataModal->settingData->getDealerParam();
    MusicUtility::playMusicVoice(file, dealer ? dealer->getVoiceType().c_str() : "female");
}

}  // namespace morvo
