"""One module per feature; each declares its assets by hand in a function assets()."""
