#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"
