#pragma once

// The program's own control set. Every validating control implements IIsValidInterface
// (shell/ui/IsValidInterface.h); include this header for the whole set.

#include "shell/ui/TavoControlBasis.h"
#include "shell/ui/TavoEdits.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/TavoEinfacheControls.h"
#include "shell/ui/TavoSeiten.h"
