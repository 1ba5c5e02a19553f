'use client';
// Inside the Facebook tile after sign-in: the Pages the account manages, one button each.
import { useRef, useState } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { FACEBOOK_PAGES_KEY, facebookPageButtonText, readFacebookPages } from '@/lib/settings/facebook-pages';
import { saveErrorToast } from '@/lib/settings/save';
import { SETTINGS_KEY } from '@/lib/settings/types';

export function FacebookPagePicker() {
  const push = useToast();
  const { mutate } = useSWRConfig();
  const { data } = useSWR(FACEBOOK_PAGES_KEY, fetchKey, { revalidateOnFocus: false });
  const [picking, setPicking] = useState<string | null>(null);
  const busy = useRef(false);
  const pages = readFacebookPages(data);

  const pick = async (pageId: string) => {
    if (busy.current) return;
    busy.current = true;
    setPicking(pageId);
    try {
      await api.selectFacebookPage(pageId);
      push({ kind: 'success', title: 'Facebook Page connected' });
      void mutate(SETTINGS_KEY).catch(() => {});
    } catch (error) {
      push(saveErrorToast(error, { errorTitle: "Couldn't select Page", errorFallback: 'Try again.' }));
    } finally {
      busy.current = false;
      setPicking(null);
    }
  };

  if (pages.length === 0) {
    return (
      <p className="text-body text-ruvo-text-secondary">
        Sign-in succeeded. Pick the Facebook Page Ruvo should use for Messenger and Instagram DMs.
      </p>
    );
  }
  return (
    <div role="group" aria-label="Facebook Pages" className="flex flex-wrap gap-2">
      {pages.map((page) => (
        <Button key={page.page_id} kind="ghost" disabled={picking !== null} onClick={() => void pick(page.page_id)}>
          {picking === page.page_id ? 'Connecting…' : facebookPageButtonText(page)}
        </Button>
      ))}
    </div>
  );
}
