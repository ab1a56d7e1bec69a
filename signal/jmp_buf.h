/* Word offsets of a jump buffer, shared by setjmp.S and the C++ that checks
   them against the public type. Words 0, 2, 3 and 4 hold the registers a
   called function must preserve; word 1 the caller's stack pointer after
   setjmp returns; word 5 the address setjmp returns to; word 6 (sigjmp_buf
   only) the signal mask siglongjmp installs. */
#define JB_EBX 0
#define JB_ESP 4
#define JB_ESI 8
#define JB_EDI 12
#define JB_EBP 16
#define JB_EIP 20
#define JB_MASK 24
