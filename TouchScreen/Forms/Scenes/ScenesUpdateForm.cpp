#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"

#include "moc_ScenesUpdateForm.cpp"
