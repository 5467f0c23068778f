/*
 * Opens the game's outside links. Each callback passes its configured address and a readable name
 * to OpenLink, which hands a set address to the platform's opener. The mail callback first builds
 * a mailto address, with the game's title encoded by UrlEncode.
 */
#include "app/services/open_links.h"

#include "app/services/service_settings.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/log.h"

namespace QORCore::QORURL {

// `what` appears only in the warning for an empty link; it has no effect on what is opened.
void Open::OpenLink(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::Log::Warning(engine::LogChannel::Services,
                             std::string("links: no link set for ") + what + "; nothing opened");
        return;
    }
    engine::UrlOpener::Open(url);
}

void Open::Android::OpenFacebook(const std::string& url) { OpenLink(url, "Facebook"); }

void Open::callbackOpenOtherGames() { OpenLink(_OmbrakinGames_URL, "the other games"); }
void Open::callbackFacebook() { Android::OpenFacebook(_Android_FacebookURL); }
void Open::callbackTwitter() { OpenLink(_Twitter_URL, "Twitter"); }
void Open::callbackInstagram() { OpenLink(_Instagram_URL, "Instagram"); }
void Open::callbackTumblr() { OpenLink(_Tumblr_URL, "Tumblr"); }
void Open::callbackYoutube() { OpenLink(_Youtube_URL, "YouTube"); }
void Open::callbackWebsite() { OpenLink(_Website_URL, "the web site"); }
void Open::callbackPrivacy() { OpenLink(_privacy_URL, "the privacy page"); }
void Open::callbackRateApp() { OpenLink(_RateApp_URL, "the rating page"); }

void Open::callbackSendEmail() {
    // Checked here because the "mailto:" prefix would make the text non-empty and pass OpenLink's
    // own check; the empty string sends this case to the same warning.
    if (ServiceSettings::contactMailAddress.empty()) {
        OpenLink("", "the contact mail");
        return;
    }
    OpenLink(
        "mailto:" + ServiceSettings::contactMailAddress + "?subject=" + UrlEncode(ServiceSettings::gameTitle),
        "the contact mail");
}

std::string Open::UrlEncode(const std::string& text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Plain char may be signed: a byte such as 0xC3 would be negative, and the shift below
        // would then index before the start of the hex table.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // One byte becomes three characters, high half first: a space (0x20) gives "%20", and
            // a two-byte UTF-8 letter gives two such groups.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace QORCore::QORURL
