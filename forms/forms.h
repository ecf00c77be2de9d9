// Everything a screen needs from the forms layer.
#pragma once

#include "forms/application.h"
#include "forms/controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
