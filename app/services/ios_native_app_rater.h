#pragma once
// iOSNativeAppRater: the phone system's own rating request. A desktop build has none, so RequestReview
// does nothing; nothing in the game calls it (the rating popup opens the rating page through
// QORURL::Open::callbackRateApp instead).
namespace QORCore {

class iOSNativeAppRater {
public:
    static void RequestReview() {}
};

}  // namespace QORCore
