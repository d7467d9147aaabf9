#include "windows/window_views.h"

#include "windows/modal_views.h"

namespace trimba {

void registerWindowViews() {
    registerModalView("Form4", views::makeAdvertisementView);
    registerModalView("Form6", views::makeRulesView);
    registerModalView("Form7", views::makeSpeedView);
    registerModalView("Form8", views::makeAboutView);
    registerModalView("frmSplash", views::makeSplashView);
}

}  // namespace trimba
