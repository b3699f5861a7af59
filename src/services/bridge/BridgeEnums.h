#pragma once

// Share targets of the native share sheet.
enum class NativeShare { FACEBOOK = 0, TWITTER = 1, WHATSAPP = 2, INSTAGRAM = 3, COMMON = 4 };

// What the last native dialog was for; decides what its answer does.
enum class NativeDialogType { EXITPAGE = 0, PROMOPAGE = 1, SHAREPOPUP = 2, RATEPOPUP = 3, UPDATEPOPUP = 4, WATCHVIDEO = 5, NONE = 6 };
