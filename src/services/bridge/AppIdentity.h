// What the service layer says about this app: its store package id, product name and version.
#pragma once

struct AppIdentity {
    static constexpr const char* kPackageName = "com.sizzlestreet.game";
    static constexpr const char* kProductName = "Sizzle Street";
    // The build's version (the project's in CMakeLists.txt, the one place it is written), defined in
    // AppIdentity.cpp alone so that a new version recompiles one file.
    static const char* const kVersion;
    // The store's web details page; the query key "id" carries a package id.
    static constexpr const char* kStoreWebDetails = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kStoreDetails = "market://details?id=";
    static constexpr const char* kStoreWebSearch = "https://play.google.com/store/search?q=";
};
