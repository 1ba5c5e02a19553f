'use client';
// Starting the Google Business Profile connection, which pulls incoming reviews into the widget list.
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { failureToast } from '@/lib/content/failure-toast';
import { integrationState } from '@/lib/settings/integrations';

export function useGoogleConnect() {
  const toast = useToast();
  const settings = useDashboardSettings();

  return async function connectGoogle() {
    if (settings.data && integrationState(settings.data, 'google_business') === 'setup_needed') {
      toast({ kind: 'info', title: 'Coming soon', description: 'Set Google OAuth on the brain, then try again.' });
      return;
    }
    try {
      const reply = await api.connectIntegration<{ authorize_url?: unknown }>('google_business');
      const address = reply?.authorize_url;
      if (typeof address === 'string' && address !== '') {
        await openExternalUrl(address);
        toast({
          kind: 'success',
          title: 'Finish connecting in your browser',
          description: 'Approve access, then return to Ruvo.',
        });
      }
    } catch (error) {
      toast(failureToast('Connect failed', error, "Couldn't start Google sign-in."));
    }
  };
}
