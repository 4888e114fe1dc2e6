// Closes what FormsBegin.h opened, at the end of every stand-in interface header.
#undef STANDIN1516E_THROW
#undef STANDIN1516E_NOTHROW
#undef STANDIN1516E_OWNER
