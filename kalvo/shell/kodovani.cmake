# Code-page tables, the loader's byte pass and safe writing.
