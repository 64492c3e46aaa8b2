#pragma once

#include "platform/uikit/tab_bar_controller.h"

// The bipolar family's tabs (its list, and its search once built): portrait only, as the base
// answers; its view loading and unloading are the platform's own.
class QRTXBipolarTabs : public uikit::TabBarController {};
