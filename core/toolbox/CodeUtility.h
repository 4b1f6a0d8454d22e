#pragma once

// The static helpers of every scene, one header a subject.

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/Chance.h"
#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/TextCoding.h"
#include "core/toolbox/text/TextTools.h"
