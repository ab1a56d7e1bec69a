# tern: a compact C runtime for 32-bit x86 Linux, built as one fixed-address
# image that clients name as their program interpreter.
#
#   make            the image, the headers, tern-cc, tern-c++ and tern-run in build/
#   make demo       install what is missing, build, run examples/args.c
#   make examples   build every example program into build/examples
#   make check      install what is missing, build, run every test
#   make check-kernel  the test clients again, inside a real Linux kernel
#   make bench      instruction counts against the host's static C library
#                   (PEERS=musl: against static musl too)
#   make install    PREFIX=/usr/local DESTDIR=

PREFIX ?= /usr/local
DESTDIR ?=
BUILD := build
IMAGE_ADDR := 0x04000000

# make V=1 shows every command.
Q := $(if $(V),,@)

CXX := g++
CC := gcc
OBJCOPY := objcopy

AREAS := startup syscalls malloc wrappers stdio ctype string conv env signal process net time tables terminal regex \
	dirent login random search sysconf path arith ipc glob

# A switch is a chain of comparisons, never a table of addresses or values:
# at -Os the tables cost more bytes than the chains (320 in all, measured),
# and no benchmark row gets slower.
SWITCHES := -fno-jump-tables -fno-tree-switch-conversion
# The library keeps its stack aligned to 4 bytes, not 16: no frame is padded
# and no call adjusts the stack for the 16-byte alignment that compiled code
# may assume (1824 bytes of the image). A client's code is called on the
# alignment it expects: main by the entry code, which aligns; qsort's and
# bsearch's comparisons, and the callbacks of scandir and the search trees,
# from functions only clients call, which keep the alignment they were
# called with; the exit handlers, whose caller may be the library (err, a
# failed exec's child), and glob's error function, after realigning.
STACK := -mpreferred-stack-boundary=2
KEEP_ALIGNED := search/qsort.cpp search/bsearch.cpp startup/runtime_init.cpp dirent/scandir.cpp \
	search/tsearch.cpp search/tfind.cpp search/tree_update.cpp \
	search/twalk.cpp search/tdestroy.cpp search/lsearch.cpp
REALIGN := startup/exit_handlers.cpp glob/trouble.cpp
CXXFLAGS := -m32 -march=i686 -std=c++20 -Os -fomit-frame-pointer -ffreestanding -fno-exceptions -fno-rtti \
	-fno-threadsafe-statics -fno-asynchronous-unwind-tables -fno-unwind-tables \
	-fno-stack-protector -fno-pic -fno-pie -fcf-protection=none -mgeneral-regs-only \
	-fno-ident -nostdinc -Iinclude -I. -Wall -Wextra -Werror $(SWITCHES) $(STACK)
ASFLAGS := -m32 -nostdinc -Iinclude -I.
# Per-file flags, each with its reason:
# - the memory routines must never be turned into calls to themselves;
# - qsort's passes and getenv's scan are loops whose every round counts:
#   -O2 keeps their variables in registers where -Os reloads them from the
#   stack (qsort of 1000 ints: 436899 instructions against 498887 at -Os;
#   getenv of the last of 20 entries: 168 against 180), without the padding
#   -O2 puts before functions and loops (128 bytes; a loop is entered once).
# - ldiv is div under a second name: their result types are two structures
#   of one layout, which the compiler calls incompatible for an alias.
MEMFLAGS := -fno-tree-loop-distribute-patterns
UNPADDED := -fno-align-functions -fno-align-jumps -fno-align-loops -fno-align-labels
FILE_FLAGS = $(if $(filter string/mem%,$<),$(MEMFLAGS)) $(if $(filter env/getenv.cpp search/qsort.cpp,$<),-O2 $(UNPADDED)) \
	$(if $(filter $(KEEP_ALIGNED) $(REALIGN),$<),-mpreferred-stack-boundary=4) \
	$(if $(filter $(REALIGN),$<),-mincoming-stack-boundary=2) \
	$(if $(filter arith/div.cpp,$<),-Wno-attribute-alias)
# The data follow the text in the file rather than on the next page
# boundary (a small common page size lets the linker keep the file offset):
# no padding of up to 4 KiB in the image.
LDFLAGS := -m32 -nostdlib -static -no-pie -Wl,-Ttext-segment=$(IMAGE_ADDR) -Wl,-e,_start \
	-Wl,-z,noseparate-code -Wl,-z,noexecstack -Wl,--build-id=none -Wl,-z,norelro \
	-Wl,-z,common-page-size=32

SRCS := $(sort $(wildcard $(addsuffix /*.cpp,$(AREAS)) $(addsuffix /*.S,$(AREAS))))
OBJS := $(patsubst %,$(BUILD)/obj/%.o,$(basename $(SRCS)))
# Second names of functions defined in another file: linker scripts of
# assignments (NAME = TARGET;), read with the objects. An alias attribute
# can only name a function of its own file, and an assembler alias of an
# undefined symbol is dropped.
ALIASES := $(sort $(wildcard $(addsuffix /*.ld,$(AREAS))))
HEADERS := $(shell find include -name '*.h')

IMAGE := $(BUILD)/lib/tern.elf
# The same image with its symbol table: the checks, the client symbol file
# and the size report read it; the image itself is stripped.
IMAGE_FULL := $(BUILD)/lib/tern.full.elf
SYMS := $(BUILD)/lib/tern.ld
INTERP := $(BUILD)/lib/interp.o
HEADERS_STAMP := $(BUILD)/lib/headers.stamp
# Links to the kernel's own header directories, searched by tern-cc after
# tern's headers, so clients may include <linux/...> and <asm/...>.
KERNEL_HEADERS := $(BUILD)/lib/kernel-headers
TOOLS := $(BUILD)/bin/tern-cc $(BUILD)/bin/tern-c++ $(BUILD)/bin/tern-run

# The test build: the same objects with a scripted stand-in for the kernel.
FAKE_IMAGE := $(BUILD)/test/fake.elf
FAKE_OBJS := $(filter-out $(BUILD)/obj/syscalls/entry.o,$(OBJS)) \
	$(BUILD)/test/obj/entry.o $(BUILD)/test/obj/trap.o $(BUILD)/test/obj/kernel.o

.PHONY: all deps demo examples check check-kernel bench install clean
all: $(IMAGE) $(SYMS) $(INTERP) $(BUILD)/lib/checked $(HEADERS_STAMP) $(TOOLS)

# Install what is missing (for the kernel lane too, with --kernel); the
# toolchain has then shown itself, so the build's own probe is satisfied.
define install_deps
	@sh tools/install-deps.sh $(1)
	@mkdir -p $(BUILD) && touch $(TOOLCHAIN)
endef
# What the tests need built: the image, its tools, the test image.
TEST_BUILD := all $(FAKE_IMAGE) $(BUILD)/test/bin/tern-cc

deps:
	$(call install_deps)

# Nothing is compiled until the toolchain has shown that it builds what the
# image needs; without it the build stops here with one line saying what to
# install.
TOOLCHAIN := $(BUILD)/toolchain.ok
$(TOOLCHAIN): tools/install-deps.sh
	@mkdir -p $(BUILD)
	@sh tools/install-deps.sh --check
	@touch $@

demo: deps
	@$(MAKE) -s --no-print-directory all
	@mkdir -p $(BUILD)/examples
	@$(BUILD)/bin/tern-cc -O2 -Wall -o $(BUILD)/examples/args examples/args.c
	@$(BUILD)/bin/tern-run $(BUILD)/examples/args one two "three four"; \
	 echo "exit status: $$?"

# Every example program, into build/examples.
examples: deps
	@$(MAKE) -s --no-print-directory all
	@mkdir -p $(BUILD)/examples
	@for src in examples/*.c; do \
	    echo "  CC      $$src"; \
	    $(BUILD)/bin/tern-cc -O2 -Wall -o $(BUILD)/examples/$$(basename $$src .c) $$src || exit 1; \
	done

check: deps
	@$(MAKE) -s --no-print-directory $(TEST_BUILD)
	@sh tests/run.sh $(BUILD)

# Every self-checking test client again, inside a real Linux kernel booted
# under qemu-system-x86_64.
check-kernel:
	$(call install_deps,--kernel)
	@$(MAKE) -s --no-print-directory $(TEST_BUILD)
	@sh tests/kernel/run.sh $(BUILD)

# PEERS=musl also measures static musl, fetched into $(BUILD)/peers.
bench: deps
	@$(MAKE) -s --no-print-directory all
	@PEERS='$(PEERS)' sh bench/run.sh $(BUILD)

$(BUILD)/obj/%.o: %.cpp $(HEADERS) $(wildcard $(addsuffix /*.h,$(AREAS) internal)) syscalls/calls.def Makefile | $(TOOLCHAIN)
	@mkdir -p $(dir $@)
	@echo "  CXX     $<"
	$(Q)$(CXX) $(CXXFLAGS) $(FILE_FLAGS) -c -o $@ $<

$(BUILD)/obj/%.o: %.S $(HEADERS) syscalls/calls.def Makefile | $(TOOLCHAIN)
	@mkdir -p $(dir $@)
	@echo "  AS      $<"
	$(Q)$(CC) $(ASFLAGS) -c -o $@ $<

$(IMAGE_FULL): $(OBJS) $(ALIASES)
	@mkdir -p $(dir $@)
	@echo "  LINK    $@"
	$(Q)$(CXX) $(LDFLAGS) -o $@ $(OBJS) $(ALIASES) -lgcc

$(IMAGE): $(IMAGE_FULL) tools/shrink-image.sh
	$(Q)sh tools/shrink-image.sh $< $@

EXPORTS := exports.list syscalls/calls.def
$(SYMS): $(IMAGE_FULL) $(EXPORTS) tools/exports.sh tools/mksyms.sh
	$(Q)sh tools/mksyms.sh $(IMAGE_FULL) $@ $(EXPORTS)

# Interpreter object: a one-line .interp section naming the image.
$(INTERP): $(IMAGE)
	$(Q)sh tools/mkinterp.sh $(abspath $(IMAGE)) $@

$(BUILD)/lib/checked: $(IMAGE_FULL) $(EXPORTS) tools/exports.sh tools/check-image.sh
	@echo "  CHECK   $(IMAGE)"
	$(Q)sh tools/check-image.sh $(IMAGE_FULL) exports.list syscalls/calls.def
	@touch $@

$(HEADERS_STAMP): $(HEADERS) tools/kernel-headers.sh | $(TOOLCHAIN)
	@mkdir -p $(BUILD)/include $(dir $@)
	@rm -rf $(BUILD)/include/*
	@cp -R include/. $(BUILD)/include/
	$(Q)sh tools/kernel-headers.sh $(CC) $(KERNEL_HEADERS) $(BUILD)/include/sys/syscall.h
	@touch $@

$(BUILD)/bin/tern-cc: tools/tern-cc.in $(SYMS) $(INTERP) $(HEADERS_STAMP)
	$(Q)sh tools/mkdriver.sh tools/tern-cc.in $@ $(abspath $(BUILD)/include) $(abspath $(SYMS)) $(abspath $(INTERP)) $(abspath $(KERNEL_HEADERS))
$(BUILD)/bin/tern-c++: $(BUILD)/bin/tern-cc
	$(Q)cp $< $@
$(BUILD)/bin/tern-run: tools/tern-run.in $(IMAGE)
	$(Q)sh tools/mkdriver.sh tools/tern-run.in $@ $(abspath $(IMAGE))

# --- the test build ---
$(BUILD)/test/obj/entry.o: syscalls/entry.S
	@mkdir -p $(dir $@)
	$(Q)$(CC) $(ASFLAGS) '-DKERNEL_TRAP=call fake_trap' -c -o $@ $<
$(BUILD)/test/obj/trap.o: tests/fake/trap.S
	@mkdir -p $(dir $@)
	$(Q)$(CC) $(ASFLAGS) -c -o $@ $<
$(BUILD)/test/obj/kernel.o: tests/fake/kernel.cpp tests/fake/fake.h internal/base.h
	@mkdir -p $(dir $@)
	$(Q)$(CXX) $(CXXFLAGS) -Itests/fake -c -o $@ $<
$(FAKE_IMAGE): $(FAKE_OBJS) $(ALIASES)
	@echo "  LINK    $@"
	$(Q)$(CXX) $(LDFLAGS) -o $@ $(FAKE_OBJS) $(ALIASES) -lgcc
$(BUILD)/test/fake.ld: $(FAKE_IMAGE) $(EXPORTS) tests/fake/exports.list tools/exports.sh tools/mksyms.sh
	$(Q)sh tools/mksyms.sh $(FAKE_IMAGE) $@ $(EXPORTS) tests/fake/exports.list
$(BUILD)/test/interp.o: $(FAKE_IMAGE)
	$(Q)sh tools/mkinterp.sh $(abspath $(FAKE_IMAGE)) $@
$(BUILD)/test/bin/tern-cc: tools/tern-cc.in $(BUILD)/test/fake.ld $(BUILD)/test/interp.o $(HEADERS_STAMP)
	$(Q)sh tools/mkdriver.sh tools/tern-cc.in $@ $(abspath $(BUILD)/include) $(abspath $(BUILD)/test/fake.ld) $(abspath $(BUILD)/test/interp.o) $(abspath $(KERNEL_HEADERS))

# --- installation: the installed driver names the installed image ---
LIBDIR := $(PREFIX)/lib/tern
INCDIR := $(PREFIX)/include/tern
install: all
	mkdir -p $(DESTDIR)$(LIBDIR) $(DESTDIR)$(INCDIR) $(DESTDIR)$(PREFIX)/bin
	cp $(IMAGE) $(SYMS) $(DESTDIR)$(LIBDIR)/
	cp -R $(BUILD)/include/. $(DESTDIR)$(INCDIR)/
	rm -rf $(DESTDIR)$(LIBDIR)/kernel-headers
	cp -RP $(KERNEL_HEADERS) $(DESTDIR)$(LIBDIR)/kernel-headers
	sh tools/mkinterp.sh $(LIBDIR)/tern.elf $(DESTDIR)$(LIBDIR)/interp.o
	sh tools/mkdriver.sh tools/tern-cc.in $(DESTDIR)$(PREFIX)/bin/tern-cc $(INCDIR) $(LIBDIR)/tern.ld $(LIBDIR)/interp.o $(LIBDIR)/kernel-headers
	cp $(DESTDIR)$(PREFIX)/bin/tern-cc $(DESTDIR)$(PREFIX)/bin/tern-c++
	sh tools/mkdriver.sh tools/tern-run.in $(DESTDIR)$(PREFIX)/bin/tern-run $(LIBDIR)/tern.elf

clean:
	rm -rf $(BUILD)
