// The page binders whose pages come with later work: empty until then.
#include "ui/dialogs/binders.h"
#include "ui/dialogs/connection_options.h"
