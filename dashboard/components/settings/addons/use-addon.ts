'use client';
// One add-on's stored payload, read through the cache under its path.
import { useMemo } from 'react';
import useSWR from 'swr';
import { api } from '@/lib/api';
import { addonKey, payloadOf, type AddonId } from '@/lib/addons/payload';

export function useAddon(id: AddonId) {
  const read = useSWR(addonKey(id), () => api.getAddonSettings(id), { revalidateOnFocus: false });
  const { data } = read;
  // One object per reply, so that forms copy the payload again exactly when it is read.
  const payload = useMemo(() => payloadOf(data), [data]);
  return {
    /** No reply and no failure yet: the first read still runs. */
    loading: data === undefined && !read.error,
    payload,
    reread: () => read.mutate(),
  };
}
