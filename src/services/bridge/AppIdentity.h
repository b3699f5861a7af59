// What the service layer says about this app: its store package id, product name and version.
#pragma once

struct AppIdentity {
    static constexpr const char* kPackageName = "com.sizzlestreet.game";
    static constexpr const char* kProductName = "Sizzle Street";
    static constexpr const char* kVersion = "1.0";
    // The store's web details page; the query key "id" carries a package id.
    static constexpr const char* kStoreWebDetails = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kStoreDetails = "market://details?id=";
    static constexpr const char* kStoreWebSearch = "https://play.google.com/store/search?q=";
};
