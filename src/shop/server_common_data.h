#pragma once

#include "app/time/network_time.h"
#include "foundation/data/record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvanta {

/// The layout of a player's entry in the cloud database, under its short keys. The game itself stores none.
struct server_common_data {
    struct movie_scene_modifier {
        int t = 0;
        std::string u;
        float x = 0, y = 0, r = 0;
        std::int64_t tm = 0;
        RECORD_FIELDS(movie_scene_modifier, t, u, x, y, r, tm)
    };
    struct news_event {
        std::string i, m;
        int t = 0;
        std::int64_t tm = 0;
        RECORD_FIELDS(news_event, i, t, m, tm)
    };
    struct robbery_victim {
        std::string i;
        std::int64_t a = 0;
        RECORD_FIELDS(robbery_victim, i, a)
    };
    struct eagle_t {
        std::int64_t cr = 0, cs = 0, t = 0;
        RECORD_FIELDS(eagle_t, cr, cs, t)
    };
    struct end_time_special_event {
        std::int64_t e = 0;
        std::string i, n;
        bool c = false;
        RECORD_FIELDS(end_time_special_event, e, i, n, c)
    };
    struct accumulation_special_event {
        std::string i, n;
        std::int64_t e = 0;
        int c = 0, m = 0;
        RECORD_FIELDS(accumulation_special_event, i, n, e, c, m)
    };

    /// The entry of an account that is made now.
    static server_common_data create();
    /// Writes one line, which also tells what the keys stand for.
    void log() const;

    int v = 0, l = 0, a = 0, o = 0, s = 0, b = 0, tts = 0, np = 0;
    int drd = 0, doy = 0, api = 0, ad_cd_a = 0, ad_cs_a = 0;
    std::int64_t c = 0, i = 0, r = 0, m = 0, strs = 0;
    /// Unix seconds.
    std::int64_t act = 0, lvt = 0, lfwt = 0, lrt = 0;
    std::string n, fbid;
    json_date_time t;
    float pa = 0;
    std::vector<movie_scene_modifier> md;
    std::vector<news_event> nws;
    robbery_victim rv;
    eagle_t egl;
    std::vector<end_time_special_event> et_se;
    std::vector<accumulation_special_event> a_se;

    RECORD_FIELDS(server_common_data, v, l, c, a, o, s, i, r, m, b, strs, act, lvt, lfwt, lrt, tts, n, fbid, drd, doy,
                  api, ad_cd_a, ad_cs_a, t, np, pa, md, nws, rv, egl, et_se, a_se)
};

} // namespace orvanta
