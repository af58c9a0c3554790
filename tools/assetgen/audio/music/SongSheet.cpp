/*
 * Maps a Part to the Band member that plays it; Arp, and any value outside the enum, returns Arp.
 */
#include "tools/assetgen/audio/music/SongSheet.h"

namespace tw::audiogen {

const Instrument& Band::Of(Part part) const {
    switch (part) {
    case Part::Lead:
        return Lead;
    case Part::Counter:
        return Counter;
    case Part::Pad:
        return Pad;
    case Part::Bass:
        return Bass;
    case Part::Arp:
        break;
    }
    return Arp;
}

} // namespace tw::audiogen
