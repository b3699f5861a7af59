// The enumerations the service configuration speaks. Stored and written as their integer values.
#pragma once

enum class ADS {
    TORVANE = 0,
    ENGINEADS = 1,
    ADMOB = 2,
    VUNGLE = 3,
    IRONSOURCE = 4,
    FACEBOOK = 5,
    APPLOVIN = 6,
    MOPUB = 7,
    // Load states of an ad slot; never in a configured list.
    NONE = 8,
    LOADING = 9,
    NEWREQUEST = 10,
};

enum class ADSHOWINGTYPE { NORMAL = 0, ROTATIONAL = 1, BACKUP_ROTATIONAL = 2 };

enum class ADTYPE { BANNER = 0, INTERSTITIAL = 1 };
