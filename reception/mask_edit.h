// The masked entry box lives in platform/ui, where every program reaches it.
#pragma once
#include "platform/ui/mask_edit.h"
