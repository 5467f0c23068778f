#pragma once
// Open: the maker's fixed links (store pages, rating page, social pages, web site, privacy page, contact
// mail), opened in the system's browser, mail program or store through engine::UrlOpener. The screens
// hand these callbacks to the main menu, which runs them when its black-out reaches black. A link left
// empty is logged and not opened. Main thread.
#include <string>

namespace QORCore::QORURL {

class Open {
public:
    static inline std::string _OmbrakinGames_URL = "https://www.helixor-game.example/games";
    static inline std::string _Android_FacebookURL = "https://www.facebook.com/helixorgame";
    static inline std::string _Twitter_URL = "https://twitter.com/helixorgame";
    static inline std::string _Instagram_URL = "https://www.instagram.com/helixorgame";
    static inline std::string _Tumblr_URL = "https://helixorgame.tumblr.com";
    static inline std::string _Youtube_URL = "https://www.youtube.com/@helixorgame";
    static inline std::string _Website_URL = "https://www.helixor-game.example";
    static inline std::string _privacy_URL = "https://www.helixor-game.example/privacy";
    static inline std::string _eula_URL = "https://www.helixor-game.example/privacy";  // not opened
    // The store pages of the promoted games (the promotion screen's install button).
    static inline std::string _Helixor_URL = "https://www.helixor-game.example/helixor";
    static inline std::string _Quarvel_URL = "https://www.helixor-game.example/quarvel";
    // The store page where this game is rated (the rating request's "Yes!").
    static inline std::string _RateApp_URL = "https://www.helixor-game.example/helixor/rate";

    class Android {
    public:
        static void OpenFacebook(const std::string& url);
    };

    static void callbackOpenOtherGames();
    static void callbackFacebook();
    static void callbackTwitter();
    static void callbackInstagram();
    static void callbackTumblr();
    static void callbackYoutube();
    static void callbackWebsite();
    static void callbackPrivacy();
    static void callbackRateApp();
    // A mail to the contact address with the game's title as its subject.
    static void callbackSendEmail();

    // Percent-encodes everything but letters, digits and "-._~".
    static std::string UrlEncode(const std::string& text);
    static void OpenLink(const std::string& url, const char* what);
};

}  // namespace QORCore::QORURL
