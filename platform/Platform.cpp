// libmavuplatform_core.so and libmavuplatform.so are made of the static libraries of the folders beside this file.
