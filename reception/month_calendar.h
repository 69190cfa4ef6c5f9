// The month calendar lives in platform/ui, where every program reaches it.
#pragma once
#include "platform/ui/month_calendar.h"
