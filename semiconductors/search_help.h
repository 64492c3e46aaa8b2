#pragma once

#include "ui/help_page_screen.h"

// The help screens of the three parametric searches.
class QRTXIGBTSearchHelp : public HelpPageScreen {
public:
    QRTXIGBTSearchHelp() : HelpPageScreen("igbt_search_help") {}
};

class QRTXBipolarSearchHelp : public HelpPageScreen {
public:
    QRTXBipolarSearchHelp() : HelpPageScreen("bipolar_search_help") {}
};

class QRTXMOSFETsSearchHelp : public HelpPageScreen {
public:
    QRTXMOSFETsSearchHelp() : HelpPageScreen("mosfet_search_help") {}
};
