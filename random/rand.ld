/* The ISO C generator is the additive one, as programs that compare
   sequences expect: the same code under the ISO C names. */
rand = random;
srand = srandom;
