#pragma once

// The static helpers of every scene, one header a subject.

#include "core/toolbox/Chance.h"
#include "core/toolbox/CommandLine.h"
#include "core/toolbox/JsonValues.h"
#include "core/toolbox/MoneyText.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/TextCoding.h"
#include "core/toolbox/TextTools.h"
