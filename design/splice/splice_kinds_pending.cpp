#include "design/splice/splice_work.h"

// The kind sizings and their report sections come with their own work; the
// splice run already calls them where they belong.
