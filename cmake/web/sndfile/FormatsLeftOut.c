/* The formats and encodings this build of libsndfile leaves out: opening or writing one fails
   with "unsupported encoding" or "unimplemented", as it would for a format libsndfile lacks. */
#include "sfconfig.h"

#include "common.h"

#define LEFT_OUT(name) \
    int name(SF_PRIVATE* psf) { \
        (void)psf; \
        return SFE_UNIMPLEMENTED; \
    }

LEFT_OUT(aiff_open)
LEFT_OUT(au_open)
LEFT_OUT(avr_open)
LEFT_OUT(caf_open)
LEFT_OUT(dwd_open)
LEFT_OUT(flac_open)
LEFT_OUT(htk_open)
LEFT_OUT(ircam_open)
LEFT_OUT(mat4_open)
LEFT_OUT(mat5_open)
LEFT_OUT(mpc2k_open)
LEFT_OUT(mpeg_open)
LEFT_OUT(nist_open)
LEFT_OUT(paf_open)
LEFT_OUT(pvf_open)
LEFT_OUT(raw_open)
LEFT_OUT(rf64_open)
LEFT_OUT(rx2_open)
LEFT_OUT(sd2_open)
LEFT_OUT(sds_open)
LEFT_OUT(svx_open)
LEFT_OUT(txw_open)
LEFT_OUT(voc_open)
LEFT_OUT(w64_open)
LEFT_OUT(wve_open)
LEFT_OUT(xi_open)
LEFT_OUT(ogg_opus_open)

/* Encodings inside WAV files that the game never writes or reads. */
LEFT_OUT(gsm610_init)
LEFT_OUT(g72x_init)
LEFT_OUT(nms_adpcm_init)

int mpeg_init(SF_PRIVATE* psf, int bitrate_mode, int write_metadata) {
    (void)psf;
    (void)bitrate_mode;
    (void)write_metadata;
    return SFE_UNIMPLEMENTED;
}
