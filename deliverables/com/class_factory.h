#pragma once

#include "com/com_module.h"

namespace tabulo::com {

// The class factory of one class, held by the module once created. Like a
// cached factory it holds the module only while a caller holds it too.
IClassFactory* NewClassFactory(ComModule& module, Creator create);
void DestroyClassFactory(IClassFactory* factory);

}  // namespace tabulo::com
