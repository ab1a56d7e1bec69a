/* long is int on this target: ffsl is ffs. */
ffsl = ffs;
