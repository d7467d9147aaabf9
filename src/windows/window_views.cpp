// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_views.h"

#include "windows/additions_views.h"
#include "windows/modal_views.h"

namespace trimba {

// Pairs nine window names with the factories that build their dialogs, handing each pair to
// registerModalView. Only the functions themselves are passed, so no dialog is made here.
void registerWindowViews() {
    registerModalView("Form2", views::makeCardBackView);
    registerModalView("Form3", views::makeRecordsView);
    registerModalView("Form5", views::makeNameEntryView);
    registerModalView("Form4", views::makeAdvertisementView);
    registerModalView("Form6", views::makeRulesView);
    registerModalView("Form7", views::makeSpeedView);
    registerModalView("Form8", views::makeAboutView);
    registerModalView("frmSplash", views::makeSplashView);
    // Unlike the eight factories above, this one is not declared in window_views.h.
    registerModalView("Statistics", views::makeStatisticsView);
}

}  // namespace trimba
